#include "core/i18n/catalogue.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/base/file_io.h"
#include "core/base/operation_error.h"
#include "core/i18n/utf8.h"

namespace orvanta {

namespace {

// A catalogue is a few kilobytes; a file far beyond that is not one, and the
// lookup reads it whole each time.
constexpr std::size_t kMaxCatalogueFile = std::size_t{64} << 20;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool SameName(std::string_view a, std::string_view b) {
    // Plain ASCII names (all of ours) compare without ICU: folding changes no
    // ASCII character but the capitals, so names of other lengths differ. A
    // lookup passes every line of the file by here, and most have other lengths.
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (AsciiLower(a[i]) != AsciiLower(b[i])) {
                return false;
            }
        }
        return true;
    }
    const auto ua =
        icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())));
    const auto ub =
        icu::UnicodeString::fromUTF8(icu::StringPiece(b.data(), static_cast<int32_t>(b.size())));
    return ua.caseCompare(ub, U_FOLD_CASE_DEFAULT) == 0;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// At most `limit` UTF-8 characters.
std::string CutCharacters(std::string_view text, std::size_t limit) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == limit) {
                return std::string(text.substr(0, i));
            }
            ++chars;
        }
    }
    return std::string(text);
}

// The upper half of Windows-1253, as ICU reads it (its ibm-5349 table): the
// bytes the code page leaves undefined stand for the C1 controls of the same
// number, except D2 and FF, which stand for U+FFFD. The tests hold this against
// ICU byte for byte. A table of our own rather than an ICU converter because the
// Greek catalogue is decoded before the first window: opening a converter there
// loaded ICU's converter code and alias data, about a megabyte, for 128 values.
constexpr char16_t kWindows1253High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x008A, 0x2039,
    0x008C, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F, 0x00A0, 0x0385, 0x0386, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7, 0x0388, 0x0389, 0x038A, 0x00BB,
    0x038C, 0x00BD, 0x038E, 0x038F, 0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F, 0x03A0, 0x03A1, 0xFFFD, 0x03A3,
    0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B8, 0x03B9, 0x03BA, 0x03BB,
    0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0xFFFD,
};

}  // namespace

std::string DecodeWindows1253(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            AppendUtf8(out, kWindows1253High[byte - 0x80]);
        }
    }
    return out;
}

std::string DecodeCatalogueBytes(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
            bytes.remove_prefix(3);
        }
        return std::string(bytes);
    }
    return DecodeWindows1253(bytes);
}

std::string LookupCatalogueText(std::string_view file_bytes, const std::string& section,
                                const std::string& key, const std::string& default_text) {
    return LookupDecodedText(DecodeCatalogueBytes(file_bytes), section, key, default_text);
}

std::string LookupDecodedText(std::string_view text, const std::string& section,
                              const std::string& key, const std::string& default_text) {
    std::string_view rest = text;
    bool in_section = false;
    bool section_seen = false;
    while (!rest.empty()) {
        // memchr rather than a per-character scan: a file may hold a very long line.
        std::size_t end = rest.size();
        if (const void* lf = std::memchr(rest.data(), '\n', rest.size())) {
            end = static_cast<std::size_t>(static_cast<const char*>(lf) - rest.data());
        }
        if (const void* cr = std::memchr(rest.data(), '\r', end)) {
            end = static_cast<std::size_t>(static_cast<const char*>(cr) - rest.data());
        }
        std::string_view line = Trim(rest.substr(0, end));
        rest = end >= rest.size() ? std::string_view() : rest.substr(end + 1);

        // A "[" without its "]" is no section line, just one more line of
        // another form.
        const std::size_t close = line.empty() || line.front() != '[' ? line.npos : line.find(']');
        if (close != std::string_view::npos) {
            if (section_seen) {
                break;  // only the first section of that name counts
            }
            const std::string_view name = Trim(line.substr(1, close - 1));
            in_section = SameName(name, section);
            section_seen = in_section;
            continue;
        }
        if (!in_section) {
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            continue;
        }
        if (SameName(Trim(line.substr(0, eq)), key)) {
            return CutCharacters(Unquote(Trim(line.substr(eq + 1))), kMaxCatalogueValue);
        }
    }
    return default_text;
}

struct Catalogue::Snapshot {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    bool settled = false;
    std::string text;
};

std::string Catalogue::ReadString(const std::string& section, const std::string& key,
                                  const std::string& default_text) const {
    if (m_path.empty()) {
        return default_text;
    }
    namespace fs = std::filesystem;
    const fs::path path = fs::u8path(m_path);
    std::error_code size_error;
    std::error_code time_error;
    const std::uintmax_t size = fs::file_size(path, size_error);
    const fs::file_time_type changed = fs::last_write_time(path, time_error);
    const bool known = !size_error && !time_error;
    if (!(known && m_snapshot && m_snapshot->settled && m_snapshot->size == size &&
          m_snapshot->changed == changed)) {
        m_snapshot.reset();
        try {
            auto snapshot = std::make_shared<Snapshot>();
            snapshot->text = DecodeCatalogueBytes(ReadFileBytes(m_path, kMaxCatalogueFile));
            snapshot->size = size;
            snapshot->changed = changed;
            snapshot->settled =
                changed + std::chrono::seconds(2) < fs::file_time_type::clock::now();
            if (!known) {
                // No way to tell a change: this reading serves this lookup only.
                return LookupDecodedText(snapshot->text, section, key, default_text);
            }
            m_snapshot = std::move(snapshot);
        } catch (const OperationError&) {
            return default_text;
        }
    }
    return LookupDecodedText(m_snapshot->text, section, key, default_text);
}

}  // namespace orvanta
