/*
 * Builds a PNG in memory: the signature, then an IHDR, one IDAT with all the compressed rows, and
 * an empty IEND. Each chunk goes through appendChunk, which adds the length and checksum.
 */
#include "PngEncoder.h"

#include <cstdint>

#include <zlib.h>

#include "BakeError.h"

namespace zarn::baker {

namespace {

constexpr int kCompressionLevel = 3;

// The most significant byte goes first, as PNG requires: 258 becomes 00 00 01 02.
void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Marked after the length, because the checksum covers the type and data but not the length.
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    appendBigEndian(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

/// The rows, each behind a filter byte of 0. Flat cartoon colour and clear space compress better unfiltered than
/// behind the usual per-row filter choice, and sooner.
std::string unfilteredRows(const Image& image) {
    // A 2 x 3 image gives 3 rows of 1 + 8 bytes, 27 in all.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
    std::string rows;
    rows.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        rows.push_back('\0');
        rows.append(reinterpret_cast<const char*>(image.pixel(0, y)), rowBytes);
    }
    return rows;
}

}  // namespace

std::string encodePng(const Image& image) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height()));
    // The explicit length matters: without it the string would stop at the first zero byte.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filter method 0, no interlace
    appendChunk(png, "IHDR", header);

    const std::string rows = unfilteredRows(image);
    // The worst-case size, so the output buffer cannot be too small. compress2 takes `size` as the
    // room available and sets it to the bytes written.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string compressed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), kCompressionLevel) != Z_OK) {
        throw BakeError("zlib cannot compress the atlas");
    }
    // Cuts off the unused tail, which would otherwise be counted in the chunk's length.
    compressed.resize(size);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace zarn::baker
