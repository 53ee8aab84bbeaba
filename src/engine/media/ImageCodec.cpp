/*
 * Encodes and decodes PNG through libpng and JPEG through libjpeg, and builds the Texture and
 * Sprite operations on top. Textures keep their rows from the bottom up while the codecs work from
 * the top down, so TopDown flips them before encoding and Texture::Decode flips them back. Codec
 * failures surface as ImageCodecError; the Texture encoders let it pass, while Texture::Decode
 * turns it into a warning and a null result. Each JPEG run keeps its state in a job object owned
 * by the caller, which reads the result or the error text from it afterwards.
 */
#include "engine/media/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>

#include "engine/assets/AssetTypes.h"
#include "engine/console/Console.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace image {

namespace {

void CheckSize(int width, int height, int channels) {
    if (width < 1 || height < 1) throw InvalidOperationError("an image needs a size of at least 1 x 1");
    if (channels != 3 && channels != 4) throw ArgumentError("images have 3 or 4 channels", "channels");
}

// ---- JPEG ----
// libjpeg reports failures by calling error_exit, which must not return. It jumps back to the setjmp in
// the one function that drives the library; everything that function changes lives in a context owned by
// its caller, so no automatic object of the jumping frame is left indeterminate.

struct JpegError {
    // Must stay the first member: JpegErrorExit gets a pointer to this base and casts it back to
    // the whole JpegError.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump, because the code at the setjmp destroys the codec object;
// the caller later reads it from the job.
void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings of broken but readable files stay quiet; the decoder still fails on real damage.
void JpegOutputMessage(j_common_ptr) {}

// The error manager of one job: failures jump back to its setjmp, warnings stay quiet.
jpeg_error_mgr* JobErrors(JpegError& err) {
    // This fills in all the default handlers, so the two overrides have to come after it.
    jpeg_std_error(&err.base);
    err.base.error_exit = JpegErrorExit;
    err.base.output_message = JpegOutputMessage;
    return &err.base;
}

// Everything one encoding needs. EncodeJpeg allocates it on the heap, so its members keep their
// values across a longjmp, unlike changed locals of the function that called setjmp.
struct JpegEncodeJob {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0, channels = 3, quality = 75;
    std::vector<std::uint8_t> row;  // sized before the library runs
    // Zeroed, so destroying it after a failure inside jpeg_create_compress finds no memory manager
    // to release.
    jpeg_compress_struct cinfo{};
    JpegError err{};
    // Starts null so that jpeg_mem_dest allocates the buffer itself with malloc; EncodeJpeg
    // releases it with std::free.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
};

bool RunJpegEncode(JpegEncodeJob* job) {
    job->cinfo.err = JobErrors(job->err);
    // The direct call returns 0 and goes on; a nonzero return means JpegErrorExit jumped here. The
    // jump target must be set before the first library call that can fail.
    if (setjmp(job->err.jump)) {
        jpeg_destroy_compress(&job->cinfo);
        return false;
    }
    jpeg_create_compress(&job->cinfo);
    // The pointer and size are only final once jpeg_finish_compress has flushed the output.
    jpeg_mem_dest(&job->cinfo, &job->out, &job->outSize);
    job->cinfo.image_width = static_cast<JDIMENSION>(job->width);
    job->cinfo.image_height = static_cast<JDIMENSION>(job->height);
    job->cinfo.input_components = 3;
    job->cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so the input fields are set before this call. It also
    // sets a default quality, so jpeg_set_quality has to follow.
    jpeg_set_defaults(&job->cinfo);
    jpeg_set_quality(&job->cinfo, job->quality, TRUE);
    jpeg_start_compress(&job->cinfo, TRUE);
    const auto stride = static_cast<std::size_t>(job->width) * static_cast<std::size_t>(job->channels);
    // jpeg_write_scanlines advances next_scanline, which is both the loop counter and the source
    // row.
    while (job->cinfo.next_scanline < job->cinfo.image_height) {
        const std::uint8_t* src = job->pixels + job->cinfo.next_scanline * stride;
        for (int x = 0; x < job->width; ++x) {
            // Packs each pixel to 3 bytes, which drops alpha: with 4 channels, pixel 2 is read at
            // byte 8 and written at byte 6.
            std::memcpy(&job->row[static_cast<std::size_t>(x) * 3], src + static_cast<std::size_t>(x) * job->channels,
                        3);
        }
        JSAMPROW rows[1] = {job->row.data()};
        jpeg_write_scanlines(&job->cinfo, rows, 1);
    }
    jpeg_finish_compress(&job->cinfo);
    jpeg_destroy_compress(&job->cinfo);
    return true;
}

// Everything one decoding needs. After a false return, a set failure means the function itself
// refused the image, and a null one means libjpeg jumped out and left its text in err.message.
struct JpegDecodeJob {
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
    int maxSide = 0;
    DecodedImage* image = nullptr;
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    // Plain data only: the function with the setjmp must not build C++ objects of its own.
    const char* failure = nullptr;
    // Kept as plain numbers so that Decode can build the message string outside the function with
    // the setjmp.
    unsigned long refusedWidth = 0, refusedHeight = 0;
};

// Out of line, so the vector's own locals stay out of the frame that holds the setjmp.
[[gnu::noinline]] void AllocatePixels(DecodedImage* img, std::size_t bytes) { img->pixels.resize(bytes); }

bool RunJpegDecode(JpegDecodeJob* job) {
    job->cinfo.err = JobErrors(job->err);
    if (setjmp(job->err.jump)) {
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    jpeg_create_decompress(&job->cinfo);
    jpeg_mem_src(&job->cinfo, job->bytes, static_cast<unsigned long>(job->size));
    jpeg_read_header(&job->cinfo, TRUE);
    // Only the header has been read here, so an oversized picture is refused before its pixel
    // buffer is allocated.
    if (job->cinfo.image_width < 1 || job->cinfo.image_height < 1 ||
        job->cinfo.image_width > static_cast<JDIMENSION>(job->maxSide) ||
        job->cinfo.image_height > static_cast<JDIMENSION>(job->maxSide)) {
        // This value is a tag that Decode compares against to report the refused dimensions;
        // another failure text is thrown as it stands.
        job->failure = "size";
        job->refusedWidth = job->cinfo.image_width;
        job->refusedHeight = job->cinfo.image_height;
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    // Has to sit between the two calls: jpeg_read_header picks a default output colour space, and
    // jpeg_start_decompress fixes the output layout from the one set.
    job->cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&job->cinfo);
    if (job->cinfo.output_components != 3) {
        job->failure = "JPEG did not decode to RGB";
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    // The result is written straight into the caller's image through a pointer, so this frame owns
    // no vector that a jump could skip over.
    DecodedImage& img = *job->image;
    img.width = static_cast<int>(job->cinfo.output_width);
    img.height = static_cast<int>(job->cinfo.output_height);
    img.channels = 3;
    const auto stride = static_cast<std::size_t>(img.width) * 3;
    // The stride assumes the 3 components checked above; 64 x 48 gives 192 bytes a row and 9216 in
    // all.
    AllocatePixels(&img, stride * static_cast<std::size_t>(img.height));
    while (job->cinfo.output_scanline < job->cinfo.output_height) {
        JSAMPROW rows[1] = {img.pixels.data() + job->cinfo.output_scanline * stride};
        jpeg_read_scanlines(&job->cinfo, rows, 1);
    }
    jpeg_finish_decompress(&job->cinfo);
    jpeg_destroy_decompress(&job->cinfo);
    return true;
}

}  // namespace

// The length is tested before the bytes are read, so null, empty or very short input gives
// Unknown. Only the signature is checked, so a damaged file can still be named Png or Jpeg and
// fail later in Decode.
ImageFileKind Sniff(const std::uint8_t* bytes, std::size_t size) {
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes && size >= 8 && std::memcmp(bytes, png, 8) == 0) return ImageFileKind::Png;
    if (bytes && size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageFileKind::Jpeg;
    return ImageFileKind::Unknown;
}

std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height, int channels) {
    CheckSize(width, height, channels);
    png_image img;
    std::memset(&img, 0, sizeof img);
    // libpng checks the version field, so it must be set after the memset and before the first
    // call.
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(width);
    img.height = static_cast<png_uint_32>(height);
    img.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer the call only reports the size needed; the second call writes into a
    // vector of that size. The row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, pixels, 0, nullptr)) {
        std::string why = img.message;
        png_image_free(&img);
        throw ImageCodecError("PNG encoding failed: " + why);
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, pixels, 0, nullptr)) {
        std::string why = img.message;
        png_image_free(&img);
        throw ImageCodecError("PNG encoding failed: " + why);
    }
    // The second call stores the number of bytes written in size, so the vector is trimmed to the
    // file's real length.
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* pixels, int width, int height, int channels, int quality) {
    CheckSize(width, height, channels);
    auto job = std::make_unique<JpegEncodeJob>();
    job->pixels = pixels;
    job->width = width;
    job->height = height;
    job->channels = channels;
    job->quality = std::clamp(quality, 1, 100);
    // One packed RGB row is allocated here, where an exception can still unwind normally, and not
    // between the setjmp and a possible jump.
    job->row.resize(static_cast<std::size_t>(width) * 3);
    const bool ok = RunJpegEncode(job.get());
    std::vector<std::uint8_t> out;
    // The bytes are copied into a vector because the library's buffer comes from malloc and has to
    // be given back with std::free, also when encoding failed.
    if (ok && job->out) out.assign(job->out, job->out + job->outSize);
    std::free(job->out);
    if (!ok) throw ImageCodecError(std::string("JPEG encoding failed: ") + job->err.message);
    return out;
}

DecodedImage Decode(const std::uint8_t* bytes, std::size_t size, int maxSide) {
    DecodedImage out;
    switch (Sniff(bytes, size)) {
        case ImageFileKind::Png: {
            png_image img;
            std::memset(&img, 0, sizeof img);
            img.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_memory(&img, bytes, size)) {
                std::string why = img.message;
                png_image_free(&img);
                throw ImageCodecError("PNG decoding failed: " + why);
            }
            // The limit is applied after the header and before the resize below, so the size a
            // file claims cannot by itself cause a huge allocation.
            if (img.width < 1 || img.height < 1 || img.width > static_cast<png_uint_32>(maxSide) ||
                img.height > static_cast<png_uint_32>(maxSide)) {
                std::string what = "PNG of " + std::to_string(img.width) + " x " + std::to_string(img.height);
                png_image_free(&img);
                throw ImageCodecError(what + " is refused");
            }
            // Asking for this format makes libpng convert whatever the file holds to 8-bit RGBA,
            // with opaque alpha where it has none. PNG_IMAGE_SIZE depends on the format, so it
            // must be set before the resize.
            img.format = PNG_FORMAT_RGBA;
            out.width = static_cast<int>(img.width);
            out.height = static_cast<int>(img.height);
            out.channels = 4;
            out.pixels.resize(PNG_IMAGE_SIZE(img));
            if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr)) {
                std::string why = img.message;
                png_image_free(&img);
                throw ImageCodecError("PNG decoding failed: " + why);
            }
            return out;
        }
        case ImageFileKind::Jpeg: {
            auto job = std::make_unique<JpegDecodeJob>();
            job->bytes = bytes;
            job->size = size;
            job->maxSide = maxSide;
            job->image = &out;
            if (!RunJpegDecode(job.get())) {
                if (!job->failure) throw ImageCodecError(std::string("JPEG decoding failed: ") + job->err.message);
                if (std::string(job->failure) == "size") {
                    throw ImageCodecError("JPEG of " + std::to_string(job->refusedWidth) + " x " +
                                          std::to_string(job->refusedHeight) + " is refused");
                }
                throw ImageCodecError(job->failure);
            }
            return out;
        }
        case ImageFileKind::Unknown: break;
    }
    throw ImageCodecError("not a PNG or JPEG file");
}

}  // namespace image

// ---- Texture ----

namespace {

// Byte offset of a pixel; with width 4 and 3 bytes a pixel, (1, 2) is at (2 * 4 + 1) * 3 = 27. It
// checks no bounds, so callers test the coordinates and DataFits first.
std::size_t Index(const Texture& t, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) *
           static_cast<std::size_t>(t.BytesPerPixel());
}

bool HasSize(const Texture& t) {
    return t.width > 0 && t.height > 0 && t.width <= Texture::kMaxSide && t.height <= Texture::kMaxSide;
}

// Size and data are separate fields, so a texture may have a size with no data or with data of
// another length. Raw access to the bytes depends on this check.
bool DataFits(const Texture& t) {
    return HasSize(t) && t.data.size() == static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) *
                                              static_cast<std::size_t>(t.BytesPerPixel());
}

// The pixels from the top row down, as the file formats store them; transparent black without data.
std::vector<std::uint8_t> TopDown(const Texture& t) {
    if (!HasSize(t)) throw InvalidOperationError("cannot encode a texture of " + std::to_string(t.width) + " x " +
                                                 std::to_string(t.height));
    const auto stride = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.BytesPerPixel());
    std::vector<std::uint8_t> out(stride * static_cast<std::size_t>(t.height), 0);
    if (!DataFits(t)) return out;
    for (int y = 0; y < t.height; ++y) {
        // Row y goes to height - 1 - y: in a texture of height 3, row 0 lands in row 2 and row 1
        // stays.
        std::memcpy(out.data() + static_cast<std::size_t>(t.height - 1 - y) * stride,
                    t.data.data() + static_cast<std::size_t>(y) * stride, stride);
    }
    return out;
}

}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
    if (width < 1 || width > kMaxSide) throw ArgumentRangeError("width");
    if (height < 1 || height > kMaxSide) throw ArgumentRangeError("height");
    auto t = std::make_shared<Texture>();
    t->width = width;
    t->height = height;
    t->format = format;
    // The format is stored before this line because BytesPerPixel is asked of the new texture. The
    // zeros read back as opaque black in RGB24 and transparent black in RGBA32.
    t->data.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                       static_cast<std::size_t>(t->BytesPerPixel()),
                   0);
    return t;
}

Color32 Texture::GetPixel32(int x, int y) const {
    // Coordinates outside, or data that does not match the size, give a default Color32 instead of
    // a read past the buffer.
    if (x < 0 || y < 0 || x >= width || y >= height || !DataFits(*this)) return {};
    const std::uint8_t* p = data.data() + Index(*this, x, y);
    return {p[0], p[1], p[2], format == TextureFormat::RGB24 ? std::uint8_t{255} : p[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width || y >= height || !HasSize(*this)) return;
    // The first write to a texture without data allocates it. Data of the wrong length is replaced
    // with zeros too, so its old content is lost.
    if (!DataFits(*this)) {
        data.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                        static_cast<std::size_t>(BytesPerPixel()),
                    0);
    }
    std::uint8_t* p = data.data() + Index(*this, x, y);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    // RGB24 has no place for alpha, so a translucent colour written there reads back with alpha
    // 255.
    if (format == TextureFormat::RGBA32) p[3] = color.a;
}

// Lists the bottom row first, each row from the left. A valid size without matching data still
// gives width * height default colours, and no valid size gives an empty list.
std::vector<Color32> Texture::GetPixels32() const {
    std::vector<Color32> out;
    if (!HasSize(*this)) return out;
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) out.push_back(GetPixel32(x, y));
    }
    return out;
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> out;
    for (Color32 c : GetPixels32()) out.push_back(c);
    return out;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    // The temporary vector from TopDown lives until the full expression ends, so the pointer stays
    // valid during the encoding. TopDown also throws for a missing size before the codec is
    // reached.
    return image::EncodePng(TopDown(*this).data(), width, height, BytesPerPixel());
}

std::vector<std::uint8_t> Texture::EncodeJpeg(int quality) const {
    return image::EncodeJpeg(TopDown(*this).data(), width, height, BytesPerPixel(), quality);
}

std::shared_ptr<Texture> Texture::Decode(const std::uint8_t* bytes, std::size_t size) {
    image::DecodedImage img;
    try {
        img = image::Decode(bytes, size, kMaxSide);
    } catch (const Error& e) {
        Console::Warning(std::string("Texture.Decode: ") + e.what());
        return nullptr;
    }
    auto t = std::make_shared<Texture>();
    t->width = img.width;
    t->height = img.height;
    t->format = img.channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    const auto stride = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.channels);
    t->data.resize(img.pixels.size());
    // Undoes the file's top-down order, the mirror of TopDown. The stride uses the decoded channel
    // count, which also chose the format above, so both describe the same bytes.
    for (int y = 0; y < img.height; ++y) {
        std::memcpy(t->data.data() + static_cast<std::size_t>(y) * stride,
                    img.pixels.data() + static_cast<std::size_t>(img.height - 1 - y) * stride, stride);
    }
    return t;
}

// ---- Sprite ----

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Console::Error("Sprite.Create: no texture");
        return nullptr;
    }
    const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
                        std::isfinite(rect.height);
    // The finite check is needed as well as the comparisons, because a NaN makes each of them
    // false and would slip through. A rect that touches the far edges passes: x 0 with width 64
    // fits a texture 64 wide.
    if (!finite || rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
        rect.xMax() > static_cast<float>(texture->width) || rect.yMax() > static_cast<float>(texture->height)) {
        Console::Error("Sprite.Create: the rect lies outside the " + std::to_string(texture->width) + " x " +
                       std::to_string(texture->height) + " texture");
        return nullptr;
    }
    // The path is read before the next line moves the texture pointer away.
    auto sprite = std::make_shared<Sprite>(texture->Path());
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // A zero, negative or non-finite value is ignored, and the sprite keeps its default scale.
    if (std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0) sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace engine
