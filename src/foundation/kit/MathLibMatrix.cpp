// The matrix, quaternion and view-volume half of MathLib. Every sum is written out in the order the results
// are defined in, in single precision; the build keeps the compiler from fusing or reordering them.

#include <cassert>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/Time.h"
#include "foundation/kit/MathLib.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

// Element (row, column) of the engine's column-major storage, without the bounds check of its accessor.
inline float& MatAt(Matrix4x4& m, int row, int column) { return m.m[column * 4 + row]; }
// The translation of an affine matrix sits in column 3, so its y, at row 1, is m[1 * 13 - 0],
// which is column * 4 + row = 3 * 4 + 1 = 13. Callers must keep both indexes within 0 to 3, as
// nothing here stops a wrong one.
inline float MatAt(const Matrix4x4& m, int row, int column) { return m.m[column * 4 + row]; }

// As the engine's Mathf reaches the platform: in double, rounded to float.
inline float MathLibAcos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
inline float MathLibSin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }

void SetColumn4(Matrix4x4& mat, int column, const Vector4& value) {
    MatAt(mat, 0, column) = value.x;
    MatAt(mat, 1, column) = value.y;
    MatAt(mat, 2, column) = value.z;
    MatAt(mat, 3, column) = value.w;
}

// Row 3 keeps its value, so a matrix whose last row is (0, 0, 0, 1) stays affine when an axis or
// its translation is replaced.
void SetColumn3(Matrix4x4& mat, int column, const Vector3& value) {
    MatAt(mat, 0, column) = value.x;
    MatAt(mat, 1, column) = value.y;
    MatAt(mat, 2, column) = value.z;
}

// Row r of the world-to-clip matrix combined with row 3, as the sign says, then normalised.
MathLib::GPlane ClipPlaneFromRows(const Matrix4x4& clip, int row, float sign) {
    // A point is inside the clip volume when each of its clip x, y and z lies between -w and w.
    // The left bound, x + w >= 0, is therefore row 3 plus row 0, and the right one, w - x >= 0, is
    // row 3 minus row 0. With an identity matrix the left plane is (1, 0, 0, 1): the point x = -1
    // gives 0 and x = -3 gives -2, outside.
    const float a = MatAt(clip, 3, 0) + sign * MatAt(clip, row, 0);
    const float b = MatAt(clip, 3, 1) + sign * MatAt(clip, row, 1);
    const float c = MatAt(clip, 3, 2) + sign * MatAt(clip, row, 2);
    const float d = MatAt(clip, 3, 3) + sign * MatAt(clip, row, 3);
    // Only the normal (a, b, c) sets the length, but d is divided by it too. That makes the
    // plane's sum a true distance, which can be compared directly with a sphere's radius.
    const float length = std::sqrt(a * a + b * b + c * c);
    return {a / length, b / length, c / length, d / length};
}

// The initialiser runs for its side effect, registering the reset during static initialisation;
// the bool merely gives the lambda something to initialise.
[[maybe_unused]] const bool kMathLibStaticsRegistered = [] {
    engine::StaticResets::Register("foundation.kit.MathLib", &MathLib::ResetStatics);
    return true;
}();

}  // namespace

std::array<MathLib::GPlane, 6> MathLib::_fustrumPlanes{};
// The frame number alone can't validate the cache, since two cameras may be asked for in one
// frame. This handle and the frame number must be updated together with the planes.
engine::Ref<engine::Camera> MathLib::_frameCalcedCamera;
std::int64_t MathLib::_frameCalcedFustrum = 0;

// The formula assumes a unit quaternion; another length distorts the result, though all zeros
// happens to give the identity. A quarter turn about z, with z = w = 0.7071, gives m00 = 1 - 2 *
// 0.5 = 0 and m10 = 2 * 0.5 = 1, so the x axis turns onto the y axis.
void MathLib::ToMatrix3(Matrix3x3& o, const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    o.m00 = 1.0f - 2.0f * (y * y + z * z);
    o.m01 = 2.0f * (x * y - w * z);
    o.m02 = 2.0f * (x * z + w * y);
    o.m10 = 2.0f * (x * y + w * z);
    o.m11 = 1.0f - 2.0f * (x * x + z * z);
    o.m12 = 2.0f * (y * z - w * x);
    o.m20 = 2.0f * (x * z - w * y);
    o.m21 = 2.0f * (y * z + w * x);
    o.m22 = 1.0f - 2.0f * (x * x + y * y);
}

// All sixteen elements are written, so the previous contents of o don't matter. The SRT builders
// rely on this and on the zeros left in column 3.
void MathLib::ToMatrix4(Matrix4x4& o, const Quaternion& q) {
    Matrix3x3 r;
    ToMatrix3(r, q);
    MatAt(o, 0, 0) = r.m00;
    MatAt(o, 0, 1) = r.m01;
    MatAt(o, 0, 2) = r.m02;
    MatAt(o, 0, 3) = 0.0f;
    MatAt(o, 1, 0) = r.m10;
    MatAt(o, 1, 1) = r.m11;
    MatAt(o, 1, 2) = r.m12;
    MatAt(o, 1, 3) = 0.0f;
    MatAt(o, 2, 0) = r.m20;
    MatAt(o, 2, 1) = r.m21;
    MatAt(o, 2, 2) = r.m22;
    MatAt(o, 2, 3) = 0.0f;
    MatAt(o, 3, 0) = 0.0f;
    MatAt(o, 3, 1) = 0.0f;
    MatAt(o, 3, 2) = 0.0f;
    MatAt(o, 3, 3) = 1.0f;
}

void MathLib::Mul(Matrix3x3& o, const Matrix3x3& m1, const Matrix3x3& m2) {
    // With o the same object as m1, storing m00 would change the value that the m01 line reads
    // next.
    assert(&o != &m1 && &o != &m2 && "the product's output must not be one of its inputs");
    o.m00 = m1.m00 * m2.m00 + m1.m01 * m2.m10 + m1.m02 * m2.m20;
    o.m01 = m1.m00 * m2.m01 + m1.m01 * m2.m11 + m1.m02 * m2.m21;
    o.m02 = m1.m00 * m2.m02 + m1.m01 * m2.m12 + m1.m02 * m2.m22;
    o.m10 = m1.m10 * m2.m00 + m1.m11 * m2.m10 + m1.m12 * m2.m20;
    o.m11 = m1.m10 * m2.m01 + m1.m11 * m2.m11 + m1.m12 * m2.m21;
    o.m12 = m1.m10 * m2.m02 + m1.m11 * m2.m12 + m1.m12 * m2.m22;
    o.m20 = m1.m20 * m2.m00 + m1.m21 * m2.m10 + m1.m22 * m2.m20;
    o.m21 = m1.m20 * m2.m01 + m1.m21 * m2.m11 + m1.m22 * m2.m21;
    o.m22 = m1.m20 * m2.m02 + m1.m21 * m2.m12 + m1.m22 * m2.m22;
}

void MathLib::Mul(Matrix4x4& o, const Matrix4x4& m1, const Matrix4x4& m2) {
    assert(&o != &m1 && &o != &m2 && "the product's output must not be one of its inputs");
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            MatAt(o, i, j) = MatAt(m1, i, 0) * MatAt(m2, 0, j) + MatAt(m1, i, 1) * MatAt(m2, 1, j) +
                             MatAt(m1, i, 2) * MatAt(m2, 2, j) + MatAt(m1, i, 3) * MatAt(m2, 3, j);
        }
    }
}

void MathLib::CreateFromSRT(Matrix4x4& rotM, const Vector3& scale, const Quaternion& rot, const Vector3& trans) {
    CreateFromSRT(rotM, scale, rot);
    // Column 3 still holds the zeros from ToMatrix4, as scaling touches columns 0 to 2 only. The
    // translation is therefore added unscaled and unrotated.
    MatAt(rotM, 0, 3) = MatAt(rotM, 0, 3) + trans.x;
    MatAt(rotM, 1, 3) = MatAt(rotM, 1, 3) + trans.y;
    MatAt(rotM, 2, 3) = MatAt(rotM, 2, 3) + trans.z;
}

void MathLib::CreateFromSRT(Matrix4x4& rotM, const Quaternion& rot, const Vector3& trans) {
    ToMatrix4(rotM, rot);
    MatAt(rotM, 0, 3) = MatAt(rotM, 0, 3) + trans.x;
    MatAt(rotM, 1, 3) = MatAt(rotM, 1, 3) + trans.y;
    MatAt(rotM, 2, 3) = MatAt(rotM, 2, 3) + trans.z;
}

void MathLib::CreateFromSRT(Matrix4x4& rotM, const Vector3& scale, const Quaternion& rot) {
    ToMatrix4(rotM, rot);
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int c = 0; c < 3; ++c) {
        // Scaling whole columns is the same as multiplying by the scale matrix on the right, so a
        // point is scaled before it is rotated. With scale (2, 1, 1) and a quarter turn about z,
        // column 0 goes from (0, 1, 0) to (0, 2, 0), and the point (1, 0, 0) lands on (0, 2, 0).
        // Scaling rows instead would stretch along the axes after the turn.
        for (int r = 0; r < 3; ++r) MatAt(rotM, r, c) = MatAt(rotM, r, c) * s[c];
    }
}

Vector3 MathLib::MultiplyPoint3x4(const Matrix4x4& mat, const Vector3& v) {
    // The separate local satisfies the no-overlap rule of the reference form, so a caller may
    // assign the returned value back to its own input.
    Vector3 result;
    MultiplyPoint3x4(result, mat, v);
    return result;
}

Vector3 MathLib::TransformCoord(const Matrix4x4& mat, const Vector3& p) { return MultiplyPoint3x4(mat, p); }

Vector3 MathLib::MultiplyPoint(const Matrix4x4& mat, const Vector3& v) {
    Vector3 result;
    MultiplyPoint(result, mat, v);
    return result;
}

Vector3 MathLib::MultiplyVector(const Matrix4x4& mat, const Vector3& v) {
    Vector3 result;
    MultiplyVector(result, mat, v);
    return result;
}

Vector3 MathLib::TransformCoordXY(const Matrix4x4& mat, const Vector3& p) {
    Vector3 result;
    TransformCoordXY(result, mat, p);
    return result;
}

void MathLib::MultiplyPoint(Vector3& result, const Matrix4x4& mat, const Vector3& v) {
    assert(&result != &v && "the output must not be the input");
    const float x = MatAt(mat, 0, 0) * v.x + MatAt(mat, 0, 1) * v.y + MatAt(mat, 0, 2) * v.z + MatAt(mat, 0, 3);
    const float y = MatAt(mat, 1, 0) * v.x + MatAt(mat, 1, 1) * v.y + MatAt(mat, 1, 2) * v.z + MatAt(mat, 1, 3);
    const float z = MatAt(mat, 2, 0) * v.x + MatAt(mat, 2, 1) * v.y + MatAt(mat, 2, 2) * v.z + MatAt(mat, 2, 3);
    const float w = MatAt(mat, 3, 0) * v.x + MatAt(mat, 3, 1) * v.y + MatAt(mat, 3, 2) * v.z + MatAt(mat, 3, 3);
    // One reciprocal is shared by the three components. Dividing each by w instead could round
    // differently in the last bit.
    const float inv = 1.0f / w;
    result.x = x * inv;
    result.y = y * inv;
    result.z = z * inv;
}

void MathLib::MultiplyPoint3x4(Vector3& result, const Matrix4x4& mat, const Vector3& v) {
    assert(&result != &v && "the output must not be the input");
    // The result is stored component by component, so if it were v itself, the y line would
    // already read the transformed x.
    result.x = MatAt(mat, 0, 0) * v.x + MatAt(mat, 0, 1) * v.y + MatAt(mat, 0, 2) * v.z + MatAt(mat, 0, 3);
    result.y = MatAt(mat, 1, 0) * v.x + MatAt(mat, 1, 1) * v.y + MatAt(mat, 1, 2) * v.z + MatAt(mat, 1, 3);
    result.z = MatAt(mat, 2, 0) * v.x + MatAt(mat, 2, 1) * v.y + MatAt(mat, 2, 2) * v.z + MatAt(mat, 2, 3);
}

// Column 3 is left out, so a translation doesn't move a direction. The result isn't normalised,
// and a scale in the matrix changes its length.
void MathLib::MultiplyVector(Vector3& result, const Matrix4x4& mat, const Vector3& v) {
    assert(&result != &v && "the output must not be the input");
    result.x = MatAt(mat, 0, 0) * v.x + MatAt(mat, 0, 1) * v.y + MatAt(mat, 0, 2) * v.z;
    result.y = MatAt(mat, 1, 0) * v.x + MatAt(mat, 1, 1) * v.y + MatAt(mat, 1, 2) * v.z;
    result.z = MatAt(mat, 2, 0) * v.x + MatAt(mat, 2, 1) * v.y + MatAt(mat, 2, 2) * v.z;
}

void MathLib::TransformCoord(Vector3& o, const Matrix4x4& mat, const Vector3& p) { MultiplyPoint3x4(o, mat, p); }

void MathLib::TransformCoordXY(Vector3& result, const Matrix4x4& mat, const Vector3& p) {
    assert(&result != &p && "the output must not be the input");
    // Column 2 is never read, which gives the same point as z = 0 for finite values and saves
    // three products.
    result.x = MatAt(mat, 0, 0) * p.x + MatAt(mat, 0, 1) * p.y + MatAt(mat, 0, 3);
    result.y = MatAt(mat, 1, 0) * p.x + MatAt(mat, 1, 1) * p.y + MatAt(mat, 1, 3);
    result.z = MatAt(mat, 2, 0) * p.x + MatAt(mat, 2, 1) * p.y + MatAt(mat, 2, 3);
}

void MathLib::Matrix_SetColumn0(Matrix4x4& mat, const Vector4& value) { SetColumn4(mat, 0, value); }
void MathLib::Matrix_SetColumn1(Matrix4x4& mat, const Vector4& value) { SetColumn4(mat, 1, value); }
void MathLib::Matrix_SetColumn2(Matrix4x4& mat, const Vector4& value) { SetColumn4(mat, 2, value); }
void MathLib::Matrix_SetColumn3(Matrix4x4& mat, const Vector4& value) { SetColumn4(mat, 3, value); }
void MathLib::Matrix_SetColumn0(Matrix4x4& mat, const Vector3& value) { SetColumn3(mat, 0, value); }
void MathLib::Matrix_SetColumn1(Matrix4x4& mat, const Vector3& value) { SetColumn3(mat, 1, value); }
void MathLib::Matrix_SetColumn2(Matrix4x4& mat, const Vector3& value) { SetColumn3(mat, 2, value); }
void MathLib::Matrix_SetColumn3(Matrix4x4& mat, const Vector3& value) { SetColumn3(mat, 3, value); }

void MathLib::QNormalize(Quaternion& q) {
    const float s = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    const double length = std::sqrt(static_cast<double>(s));
    // For a zero quaternion this is infinite, but it is used only past the length check below. For
    // (0, 0, 3, 4) the length is 5 and the factor 0.2, giving (0, 0, 0.6, 0.8).
    const double inv = 1.0 / length;
    if (length > static_cast<double>(0.00001f)) {
        q.x = static_cast<float>(static_cast<double>(q.x) * inv);
        q.y = static_cast<float>(static_cast<double>(q.y) * inv);
        q.z = static_cast<float>(static_cast<double>(q.z) * inv);
        q.w = static_cast<float>(static_cast<double>(q.w) * inv);
    }
}

Quaternion MathLib::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    // For unit quaternions this dot product is the cosine of the angle between them, which the
    // weights below depend on.
    float c = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    bool flip = false;
    // A quaternion and its negation are the same rotation, so a negative cosine means that the
    // negated b is nearer. The sign is remembered here and applied to b's weight at the end.
    if (c < 0.0f) {
        c = -c;
        flip = true;
    }
    float k0;
    float k1;
    // Close to c = 1 the sine approaches 0 and its reciprocal blows up, so the blend turns linear.
    // Rounding can also push c slightly above 1; the difference is then negative and takes the
    // linear branch too, which keeps acos within its domain.
    if (1.0f - c > 0.000001f) {
        const float theta = MathLibAcos(c);
        const float invSin = 1.0f / MathLibSin(theta);
        // The weights are sin((1 - t) * theta) / sin(theta) and sin(t * theta) / sin(theta). For c
        // = -0.5 the flipped cosine is 0.5 and theta is 60 degrees; at t = 0.5 both weights are
        // 0.5 / 0.866 = 0.577, and b's then becomes -0.577.
        k0 = invSin * MathLibSin((1.0f - t) * theta);
        k1 = invSin * MathLibSin(t * theta);
    } else {
        k0 = 1.0f - t;
        k1 = t;
    }
    if (flip) k1 = -k1;
    return {k0 * a.x + k1 * b.x, k0 * a.y + k1 * b.y, k0 * a.z + k1 * b.z, k0 * a.w + k1 * b.w};
}

void MathLib::_GetCameraFustrumPlanes(std::span<GPlane> planes, const engine::Camera& camera,
                                      FustrumPlaneMask fustrumPlaneMask) {
    assert(engine::MainThread::IsCurrent() && "the view volume is read on the main thread");
    const Matrix4x4 projection = camera.Projection();
    const Matrix4x4 worldToCamera = camera.WorldToCamera();
    Matrix4x4 clip;
    // Points are column vectors, so the right-hand matrix acts first: world to camera, then
    // projection. Planes taken from this product are in world space and can be tested against
    // world positions without transforming them.
    Mul(clip, projection, worldToCamera);
    struct PlaneRule {
        FustrumPlaneMask bit;
        int row;
        float sign;
    };
    // In the order of their indexes, so a short span fails at the first plane that does not fit.
    static constexpr PlaneRule kRules[] = {
        {FustrumPlaneMask::Left, 0, 1.0f},   {FustrumPlaneMask::Right, 0, -1.0f}, {FustrumPlaneMask::Top, 1, -1.0f},
        {FustrumPlaneMask::Bottom, 1, 1.0f}, {FustrumPlaneMask::Near, 2, 1.0f},   {FustrumPlaneMask::Far, 2, -1.0f},
    };
    for (std::size_t index = 0; index < std::size(kRules); ++index) {
        const PlaneRule& rule = kRules[index];
        // A skipped plane still uses up its index, so the positions are fixed whatever the mask.
        // Asking for Far alone writes planes[5] and needs a span of six.
        if ((fustrumPlaneMask & rule.bit) != rule.bit) continue;
        if (index >= planes.size()) throw engine::IndexRangeError();
        planes[index] = ClipPlaneFromRows(clip, rule.row, rule.sign);
    }
}

std::array<MathLib::GPlane, 6>& MathLib::GetCameraFustrumPlanes(bool& isok, engine::Camera* userCamera) {
    assert(engine::MainThread::IsCurrent() && "the view volume is read on the main thread");
    isok = true;
    engine::Camera* camera = userCamera ? userCamera : engine::Camera::Main();
    if (!camera) {
        isok = false;
        // The reference may still show the planes of an earlier camera, so callers must look at
        // isok before using it.
        return _fustrumPlanes;
    }
    const engine::Ref<engine::Camera> handle(camera);
    // While playing, a second call for the same camera in the same frame reuses the planes, even
    // if the camera has moved in between. Alternating between two cameras recomputes on every
    // switch, because there is only one cache entry.
    if (engine::Time::FrameCount() != _frameCalcedFustrum || !(handle == _frameCalcedCamera) ||
        !engine::App::IsPlaying()) {
        _GetCameraFustrumPlanes(_fustrumPlanes, *camera, _fpMash);
        // The frame and the camera are recorded after the planes are written, so an exception
        // during the computation can't mark the old entry as current.
        _frameCalcedFustrum = engine::Time::FrameCount();
        _frameCalcedCamera = handle;
    }
    return _fustrumPlanes;
}

bool MathLib::TestSphereWithPlanes(std::span<const GPlane> planes, const Vector3& center, float radius) {
    for (std::size_t i = 0; i < 4; ++i) {
        // The check comes as each plane is reached, so a short span throws only if none of the
        // planes before the gap has already rejected the sphere.
        if (i >= planes.size()) throw engine::IndexRangeError();
        const GPlane& p = planes[i];
        // With radius 2, a centre at signed distance -3 is rejected because -3 < -2, while one at
        // -1 still reaches inside. A sphere just touching the plane passes. Near a corner, a
        // sphere outside the volume may pass as well, since it needn't be wholly outside any
        // single plane.
        if (p.a * center.x + p.b * center.y + p.c * center.z + p.d < -radius) return false;
    }
    return true;
}

bool MathLib::TestSphereWithCameraFustrum(const Vector3& center, float radius) {
    bool isok = false;
    // This goes through the shared cache, so while playing, testing many spheres in one frame
    // extracts the main camera's planes once, unless another camera is asked for in between.
    const std::array<GPlane, 6>& planes = GetCameraFustrumPlanes(isok, nullptr);
    if (!isok) return false;
    return TestSphereWithPlanes(planes, center, radius);
}

void MathLib::ResetStatics() {
    // The array is overwritten in place, so references handed out earlier stay valid but now see
    // zeroed planes.
    _fustrumPlanes = {};
    // Clearing the handle as well as the frame number matters: a frame count that starts again at
    // 0 would match the reset number, and only the camera comparison then forces a fresh
    // computation.
    _frameCalcedCamera.Reset();
    _frameCalcedFustrum = 0;
}
