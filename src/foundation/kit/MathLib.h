#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"

// The common kit's allocation-free arithmetic: bit-level float tricks, integer bit utilities, direction
// angles, ground-plane (XOZ) helpers and component-wise vector and colour arithmetic. Float expressions are
// evaluated in single precision in the order written (the build turns off fused multiply-adds), so results
// match bit for bit across compilers. Everything that may wrap is computed in uint32_t.
//
// The matrix half writes its results into outputs passed by reference, element after element, reading the
// inputs again for each: an output must not be one of the inputs (debug builds assert it). Element mRC of
// an engine matrix is row R, column C; points are column vectors, M * (x, y, z, 1).
class MathLib {
public:
    // One 32-bit word seen as a signed int, an unsigned int or a float.
    struct IntOrFloat {
        std::uint32_t bits = 0;
        explicit IntOrFloat(std::int32_t value) : bits(static_cast<std::uint32_t>(value)) {}
        explicit IntOrFloat(float value) : bits(std::bit_cast<std::uint32_t>(value)) {}
        std::int32_t i() const { return static_cast<std::int32_t>(bits); }
        std::uint32_t u() const { return bits; }
        float f() const { return std::bit_cast<float>(bits); }
    };

    static constexpr float PI2 = 6.2831855f;
    static constexpr float PI_Div2 = 1.5707964f;
    static constexpr float PI_Div4 = 0.7853982f;
    static constexpr float PI_Div8 = 0.3926991f;
    static constexpr float Sqrt2 = 1.4142135f;
    static constexpr float Sqrt2Half = 0.70710677f;

    // --- Scalar floats.
    static float FastAbs(float fval);
    static float Abs(float f) { return FastAbs(f); }
    static float Negate(float fval);
    static std::int32_t F2I(float fval) { return std::bit_cast<std::int32_t>(fval); }
    static float I2F(std::int32_t ival) { return std::bit_cast<float>(ival); }
    static float ClampNonnegative(float fval);
    static float Clamp01(float fval);
    static float ClampAB(float fval, float A, float B);
    // Nearest integer, ties to even, for |fval| < 2^22.
    static std::int32_t FloatToInt(float fval);
    // Exact for |ival| < 2^22.
    static float IntToFloat(std::int32_t ival);
    static std::int32_t IntLog2(float fval);
    static float InvSqrt(float x);
    static float FastSqrt1(float fval);
    static float FastSqrt2(float fval);
    static float NormalizeAngle(float degree);
    static float NormalizeRadian(float radian);
    static float CalculateRatio(std::int32_t currentNum, std::int32_t fullNum);

    // --- Integers.
    static std::int32_t Abs(std::int32_t x);
    static bool IsPowerOfTwo(std::int32_t x);
    static std::int32_t CeilPowerOfTwo(std::int32_t x);
    static std::int32_t FloorPowerOfTwo(std::int32_t x);
    // 1 for 0; 0 above 2^31, where no 32-bit power of two is large enough.
    static std::uint32_t Right_PowerOf2(std::uint32_t v);
    static std::int32_t BitCount(std::int32_t x);
    static std::int32_t BitReverse(std::int32_t x);

    // --- Directions, in radians from 0 up to 2*pi.
    static float CalculatePitch(const engine::Vector3& dir);
    static float CalculateYaw(const engine::Vector3& dir);

    static engine::Vector3 ToVector3_XOZ(const engine::Vector2& p) { return {p.x, 0.0f, p.y}; }
    static engine::Vector2 ToVector2_XOZ(const engine::Vector3& p) { return {p.x, p.z}; }
    static engine::Vector2 ToVector2_XOZ(const engine::Vector4& p) { return {p.x, p.z}; }

    // Unit vectors from start to end; a degenerate difference (squared length at most the smallest
    // positive float) gives (1, 1), (1, 1, 1) or, in the ground plane, (-1, 0, 0).
    static engine::Vector2 GetDirection(const engine::Vector2& start, const engine::Vector2& end);
    static engine::Vector3 GetDirection(const engine::Vector3& start, const engine::Vector3& end);
    static engine::Vector2 GetDirectionFast(const engine::Vector2& start, const engine::Vector2& end);
    static engine::Vector3 GetDirectionFast(const engine::Vector3& start, const engine::Vector3& end);
    static engine::Vector3 GetDirection_XOZ(const engine::Vector3& start, const engine::Vector3& end);
    static engine::Vector3 GetDirection_XOZ_Fast(const engine::Vector3& start, const engine::Vector3& end);

    static float GetDistance(const engine::Vector2& start, const engine::Vector2& end);
    static float GetDistance(const engine::Vector3& start, const engine::Vector3& end);
    static float GetDistanceFast(const engine::Vector2& start, const engine::Vector2& end);
    static float GetDistanceFast(const engine::Vector3& start, const engine::Vector3& end);
    static float GetDistanceSq(const engine::Vector2& start, const engine::Vector2& end);
    static float GetDistanceSq(const engine::Vector3& start, const engine::Vector3& end);
    static float GetDistance_XOZ(const engine::Vector3& start, const engine::Vector3& end);
    static float GetDistance_XOZ_Fast(const engine::Vector3& start, const engine::Vector3& end);
    static float GetDistanceSq_XOZ(const engine::Vector3& start, const engine::Vector3& end);

    static float VectorDot(const engine::Vector2& a, const engine::Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float VectorDot(const engine::Vector3& a, const engine::Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static float VectorDot(const engine::Vector4& a, const engine::Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Normalised points of the cube (square) drawn from the engine's random floats in [-1, 1], x first.
    static engine::Vector3 RandomVector3();
    static engine::Vector2 RandomVector2();

    // --- Component-wise arithmetic; the Self forms write into their first argument.
    static engine::Vector2 Add(const engine::Vector2& a, const engine::Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    static engine::Vector3 Add(const engine::Vector3& a, const engine::Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    static engine::Vector4 Add(const engine::Vector4& a, const engine::Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    static engine::Color Add(const engine::Color& a, const engine::Color& b) {
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
    static engine::Vector2 Sub(const engine::Vector2& a, const engine::Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    static engine::Vector3 Sub(const engine::Vector3& a, const engine::Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    static engine::Vector4 Sub(const engine::Vector4& a, const engine::Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    static engine::Color Sub(const engine::Color& a, const engine::Color& b) {
        return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    }
    static void AddSelf(engine::Vector2& a, const engine::Vector2& b) { a = Add(a, b); }
    static void AddSelf(engine::Vector3& a, const engine::Vector3& b) { a = Add(a, b); }
    static void AddSelf(engine::Vector4& a, const engine::Vector4& b) { a = Add(a, b); }
    static void AddSelf(engine::Color& a, const engine::Color& b) { a = Add(a, b); }
    static void SubSelf(engine::Vector2& a, const engine::Vector2& b) { a = Sub(a, b); }
    static void SubSelf(engine::Vector3& a, const engine::Vector3& b) { a = Sub(a, b); }
    static void SubSelf(engine::Vector4& a, const engine::Vector4& b) { a = Sub(a, b); }
    static void SubSelf(engine::Color& a, const engine::Color& b) { a = Sub(a, b); }
    static engine::Vector2 Scale(const engine::Vector2& a, float b) { return {a.x * b, a.y * b}; }
    static engine::Vector3 Scale(const engine::Vector3& a, float b) { return {a.x * b, a.y * b, a.z * b}; }
    static engine::Vector4 Scale(const engine::Vector4& a, float b) { return {a.x * b, a.y * b, a.z * b, a.w * b}; }
    static engine::Color Scale(const engine::Color& a, float b) { return {a.r * b, a.g * b, a.b * b, a.a * b}; }
    static void ScaleSelf(engine::Vector2& a, float b) { a = Scale(a, b); }
    static void ScaleSelf(engine::Vector3& a, float b) { a = Scale(a, b); }
    static void ScaleSelf(engine::Vector4& a, float b) { a = Scale(a, b); }
    static void ScaleSelf(engine::Color& a, float b) { a = Scale(a, b); }

    // a + (b - a) * t per component; t is not clamped.
    static engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static engine::Vector2 Lerp(const engine::Vector2& a, const engine::Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static engine::Vector4 Lerp(const engine::Vector4& a, const engine::Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    // --- Matrices and quaternions.
    struct Matrix3x3 {
        float m00 = 0, m01 = 0, m02 = 0;
        float m10 = 0, m11 = 0, m12 = 0;
        float m20 = 0, m21 = 0, m22 = 0;
    };

    // The rotation matrix of q, which is not normalised first.
    static void ToMatrix3(Matrix3x3& o, const engine::Quaternion& q);
    // The same, with row 3 and column 3 of the identity.
    static void ToMatrix4(engine::Matrix4x4& o, const engine::Quaternion& q);
    // o = m1 * m2.
    static void Mul(Matrix3x3& o, const Matrix3x3& m1, const Matrix3x3& m2);
    static void Mul(engine::Matrix4x4& o, const engine::Matrix4x4& m1, const engine::Matrix4x4& m2);
    // Translation * rotation * scale; the shorter forms leave out the scale or the translation.
    static void CreateFromSRT(engine::Matrix4x4& rotM, const engine::Vector3& scale, const engine::Quaternion& rot,
                              const engine::Vector3& trans);
    static void CreateFromSRT(engine::Matrix4x4& rotM, const engine::Quaternion& rot, const engine::Vector3& trans);
    static void CreateFromSRT(engine::Matrix4x4& rotM, const engine::Vector3& scale, const engine::Quaternion& rot);

    // The affine part of mat applied to a point.
    static engine::Vector3 MultiplyPoint3x4(const engine::Matrix4x4& mat, const engine::Vector3& v);
    static engine::Vector3 TransformCoord(const engine::Matrix4x4& mat, const engine::Vector3& p);
    // The full projective transform: divided by w (times 1 / w); w = 0 gives infinities, not an error.
    static engine::Vector3 MultiplyPoint(const engine::Matrix4x4& mat, const engine::Vector3& v);
    // Rotation and scale only.
    static engine::Vector3 MultiplyVector(const engine::Matrix4x4& mat, const engine::Vector3& v);
    // The point (x, y) of the plane z = 0: p.z is ignored.
    static engine::Vector3 TransformCoordXY(const engine::Matrix4x4& mat, const engine::Vector3& p);
    static void MultiplyPoint(engine::Vector3& result, const engine::Matrix4x4& mat, const engine::Vector3& v);
    static void MultiplyPoint3x4(engine::Vector3& result, const engine::Matrix4x4& mat, const engine::Vector3& v);
    static void MultiplyVector(engine::Vector3& result, const engine::Matrix4x4& mat, const engine::Vector3& v);
    static void TransformCoord(engine::Vector3& o, const engine::Matrix4x4& mat, const engine::Vector3& p);
    static void TransformCoordXY(engine::Vector3& result, const engine::Matrix4x4& mat, const engine::Vector3& p);

    // Column C becomes the value; a 3D value sets rows 0 to 2 and leaves row 3.
    static void Matrix_SetColumn0(engine::Matrix4x4& mat, const engine::Vector4& value);
    static void Matrix_SetColumn1(engine::Matrix4x4& mat, const engine::Vector4& value);
    static void Matrix_SetColumn2(engine::Matrix4x4& mat, const engine::Vector4& value);
    static void Matrix_SetColumn3(engine::Matrix4x4& mat, const engine::Vector4& value);
    static void Matrix_SetColumn0(engine::Matrix4x4& mat, const engine::Vector3& value);
    static void Matrix_SetColumn1(engine::Matrix4x4& mat, const engine::Vector3& value);
    static void Matrix_SetColumn2(engine::Matrix4x4& mat, const engine::Vector3& value);
    static void Matrix_SetColumn3(engine::Matrix4x4& mat, const engine::Vector3& value);

    // Unit length, unless the length is 0.00001 or less, when q is left as it is.
    static void QNormalize(engine::Quaternion& q);
    // Along the shorter arc; neither clamped nor normalised. Nearly equal inputs blend linearly.
    static engine::Quaternion Slerp(const engine::Quaternion& a, const engine::Quaternion& b, float t);

    // --- The camera's view volume.
    // a*x + b*y + c*z + d = 0; the view volume's planes are normalised and point inside, so the sum is the
    // signed distance, positive inside.
    struct GPlane {
        float a = 0, b = 0, c = 0, d = 0;
    };

    enum class FustrumPlaneMask : std::int32_t {
        Left = 1,
        Right = 2,
        Top = 4,
        Bottom = 8,
        Near = 16,
        Far = 32,
        All = 0x7FFFFFFF,
    };

    static constexpr FustrumPlaneMask _fpMash = FustrumPlaneMask::All;

    // Writes the planes the mask selects, at left 0, right 1, top 2, bottom 3, near 4, far 5; the others keep
    // their values. Throws engine::IndexRangeError at the first selected plane past the span's end, after
    // the earlier ones are written.
    static void _GetCameraFustrumPlanes(std::span<GPlane> planes, const engine::Camera& camera,
                                        FustrumPlaneMask fustrumPlaneMask);
    // The shared six planes of userCamera, or of the main camera when it is null; computed at most once per
    // frame and camera while playing, every call otherwise. With no camera isok is false and the array is
    // returned as it was. Always the same array, overwritten by later calls. Main thread only.
    static std::array<GPlane, 6>& GetCameraFustrumPlanes(bool& isok, engine::Camera* userCamera = nullptr);
    // False only when the sphere lies wholly outside one of the four side planes; near and far are not
    // tested. Throws engine::IndexRangeError when a side plane is missing from the span.
    static bool TestSphereWithPlanes(std::span<const GPlane> planes, const engine::Vector3& center, float radius);
    // The same against the main camera; false with no main camera. Main thread only.
    static bool TestSphereWithCameraFustrum(const engine::Vector3& center, float radius);

    // Forgets the cached planes (registered with engine::StaticResets).
    static void ResetStatics();

private:
    // The planes of the camera and frame they were last computed for; the camera is compared by handle, so
    // a new camera at a destroyed one's address never matches.
    static std::array<GPlane, 6> _fustrumPlanes;
    static engine::Ref<engine::Camera> _frameCalcedCamera;
    static std::int64_t _frameCalcedFustrum;
};

constexpr MathLib::FustrumPlaneMask operator|(MathLib::FustrumPlaneMask a, MathLib::FustrumPlaneMask b) {
    return static_cast<MathLib::FustrumPlaneMask>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr MathLib::FustrumPlaneMask operator&(MathLib::FustrumPlaneMask a, MathLib::FustrumPlaneMask b) {
    return static_cast<MathLib::FustrumPlaneMask>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
