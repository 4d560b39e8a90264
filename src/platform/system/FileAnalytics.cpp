/*
 * Writes each event as one line of JSON into a local file of bounded size. customEvent builds the
 * line first, then either appends it or, when the file would pass its capacity, rewrites the file
 * with the newest lines that fit in half of it. Both ways report a failure through one flag, which
 * silences further errors until a write succeeds.
 */
#include "platform/system/FileAnalytics.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace zarn {

namespace {

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(ch));
                else
                    out += ch;
        }
    }
    out += '"';
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file, const Clock& clock, std::uintmax_t capacityBytes)
    : file_(std::move(file)), clock_(clock), capacity_(capacityBytes) {}

std::string FileAnalytics::line(std::string_view name, const AnalyticsData& data) const {
    std::string out = "{\"time\":";
    appendJsonString(out, clock_.now().toString());
    out += ",\"event\":";
    appendJsonString(out, name);
    out += ",\"data\":{";
    bool first = true;
    for (const auto& [key, value] : data) {
        if (!first) out += ',';
        first = false;
        appendJsonString(out, key);
        out += ':';
        appendJsonString(out, value);
    }
    out += "}}\n";
    return out;
}

void FileAnalytics::customEvent(std::string_view name, const AnalyticsData& data) {
    const std::string newLine = line(name, data);
    // This limit also keeps the subtraction in keepNewestHalf from wrapping below zero.
    if (newLine.size() > capacity_ / 2) {
        spdlog::warn("Analytics event '{}' not kept: {} bytes is more than half the file's capacity", name,
                     newLine.size());
        return;
    }
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (error) size = 0;  // no file yet
    // With a capacity of 1000, a 950-byte file takes a 50-byte line by appending; a 51-byte line
    // makes it shrink to at most 500 bytes, the new line included.
    const bool written = size + newLine.size() <= capacity_ ? append(newLine) : keepNewestHalf(newLine);
    if (written) failing_ = false;
}

bool FileAnalytics::append(const std::string& text) {
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (!out) {
        reportFailure("could not append to");
        return false;
    }
    return true;
}

bool FileAnalytics::keepNewestHalf(const std::string& newLine) {
    std::string kept;
    {
        std::ifstream in(file_, std::ios::binary);
        kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Keep whole lines from the end while they, with the new one, fit in half the capacity.
    const std::size_t room = capacity_ / 2 - newLine.size();
    if (kept.size() > room) {
        std::size_t start = kept.size() - room;
        // A cut inside a line moves on to the next one. With "aa\nbb\ncc\n" and room 5, start is
        // 4, inside "bb", and moves to 6, leaving "cc\n"; with room 6 it is 3, already a line
        // start, and "bb\ncc\n" stays.
        if (start > 0 && kept[start - 1] != '\n') {
            const std::size_t nextLine = kept.find('\n', start);
            start = nextLine == std::string::npos ? kept.size() : nextLine + 1;
        }
        kept.erase(0, start);
    }
    kept += newLine;

    // Written beside the file and renamed over it, so a crash leaves the old file or the new one, never half.
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << kept;
        out.flush();
        if (!out) {
            reportFailure("could not rewrite");
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        reportFailure("could not replace");
        // `error` is passed again only to keep remove from throwing; the failure is already
        // reported.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

void FileAnalytics::reportFailure(const std::string& what) {
    if (failing_) return;  // one line per spell of failures, not one per button press
    failing_ = true;
    spdlog::error("Analytics: {} {}; events are not kept until it works again", what, file_.string());
}

}  // namespace zarn
