#include "platform/kernel/profile.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>

#include "platform/kernel/ini_document.h"
#include "platform/kernel/profile_file.h"

namespace vandrel::profile {
namespace {

std::optional<std::string> ReadValue(LPCSTR section, LPCSTR key, LPCSTR fileName) {
    if (section == nullptr || key == nullptr || fileName == nullptr) {
        return std::nullopt;
    }
    const auto path = PathFor(fileName);
    std::string text;
    if (!path || ReadFile(*path, &text) != ReadResult::kRead) {
        return std::nullopt;
    }
    return IniDocument::Parse(text).Get(section, key);
}

// A value as GetPrivateProfileIntA reads it (profile.h).
INT ReadInt(std::string_view text, INT defaultValue) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (text.empty() || !isDigit(text.front())) {
        return defaultValue;
    }
    // Counted in the negative range, which holds one more value.
    const long long limit = negative ? static_cast<long long>(INT_MIN) : -INT_MAX;
    long long number = 0;
    for (const char ch : text) {
        if (!isDigit(ch)) {
            break;
        }
        number = std::max(number * 10 - (ch - '0'), limit);
    }
    return static_cast<INT>(negative ? number : -number);
}

// A name or value that would break the file's line structure.
bool BreaksTheFormat(LPCSTR text) {
    return text != nullptr && std::strpbrk(text, "\r\n") != nullptr;
}

// Why these cannot go into an INI file as they are, or null.
const char* Unwritable(LPCSTR section, LPCSTR key, LPCSTR value) {
    if (BreaksTheFormat(section) || BreaksTheFormat(key) || BreaksTheFormat(value)) {
        return "a line break would split its line";
    }
    if (key != nullptr && std::strchr(key, '=') != nullptr) {
        return "the key's name holds \"=\"";
    }
    return nullptr;
}

// Control characters shown as '?', so that a report stays on its one line.
std::string Printable(std::string_view text) {
    std::string shown(text);
    std::replace_if(
        shown.begin(), shown.end(),
        [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f; }, '?');
    return shown;
}

// Rewrites the file with `edit`, once the section, key and value are seen
// to fit in it, and says on standard error, in one line, when that failed:
// callers have no better place to say it, and without it a run the exit
// could not count would go uncounted without a word.
bool Save(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName,
          const std::function<void(IniDocument&)>& edit) {
    const auto path = PathFor(fileName);
    std::string failure;
    if (const char* refusal = Unwritable(section, key, value)) {
        failure = refusal;
    } else if (!path) {
        failure = "there is no profile folder to keep it in";
    } else if (RewriteFile(*path, edit, &failure)) {
        return true;
    }
    const std::string what =
        key != nullptr ? "\"" + Printable(key) + "\"" : "[" + Printable(section) + "]";
    std::fprintf(stderr, "vandrel: could not save %s in %s: %s\n", what.c_str(),
                 Printable(path.value_or(fileName)).c_str(), Printable(failure).c_str());
    return false;
}

}  // namespace

bool IncrementInt(LPCSTR section, LPCSTR key, LPCSTR fileName) {
    if (section == nullptr || key == nullptr || fileName == nullptr) {
        return false;
    }
    return Save(section, key, nullptr, fileName, [&](IniDocument& document) {
        const auto value = document.Get(section, key);
        const INT count = value ? ReadInt(*value, 0) : 0;
        // At the largest count the counter stays there: wrapping would make
        // the next run a first run again.
        document.Set(section, key, std::to_string(count < INT_MAX ? count + 1 : INT_MAX));
    });
}

}  // namespace vandrel::profile

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    const auto value = vandrel::profile::ReadValue(section, key, fileName);
    const INT result = value ? vandrel::profile::ReadInt(*value, defaultValue) : defaultValue;
    return static_cast<UINT>(result);
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    const auto value = vandrel::profile::ReadValue(section, key, fileName);
    const std::string text = value ? *value : (defaultValue != nullptr ? defaultValue : "");
    const std::size_t copied = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<DWORD>(copied);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    using vandrel::profile::IniDocument;
    if (section == nullptr || fileName == nullptr) {
        return FALSE;
    }
    const bool written =
        vandrel::profile::Save(section, key, value, fileName, [&](IniDocument& document) {
            if (key == nullptr) {
                document.RemoveSection(section);
            } else if (value == nullptr) {
                document.RemoveKey(section, key);
            } else {
                document.Set(section, key, value);
            }
        });
    return written ? TRUE : FALSE;
}

BOOL WriteProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WritePrivateProfileStringA(section, key, value, "WIN.INI");
}
