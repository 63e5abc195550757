/*
 * Keeps an INI file as one text buffer plus line and section records that point into it by offset
 * and length, so untouched lines are written back byte for byte. Parse splits the text into lines,
 * marks headers and key lines, and tags each line with the index of the section it falls under.
 * Get, Set and the removals find keys by section and key name without regard to ASCII case. Set
 * never edits the buffer in place: it appends new text and points a record at it, and Text joins
 * the records with newlines.
 */
#include "platform/kernel/ini_document.h"

#include <algorithm>

namespace vandrel::profile {
namespace {

std::string_view Trim(std::string_view text) {
    // Carriage returns count as spaces here, so lines ending in CRLF trim and match like the
    // others.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        // Empty, but still within the text: names are kept as offsets into it.
        return text.substr(text.size());
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

char Lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Names match without regard to ASCII case; a zero byte is a character like
// any other, so it cannot cut a comparison short.
bool SameName(std::string_view a, std::string_view b) {
    // The four-iterator form compares lengths too, so "ab" never matches "abc".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument document;
    document.m_text.assign(text);
    // Reserves one record per newline plus one for a last line that has none.
    document.m_lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                             1);
    // Offsets into m_text are stored, not pointers, so Store's later appends, which may move the
    // buffer, leave every span valid.
    const std::string_view all = document.m_text;
    std::size_t section = 0;
    std::size_t at = 0;
    // A final newline ends the loop without an empty last line. Text always ends each line with
    // one, so "a" comes back as "a\n", and empty text gives no lines.
    while (at < all.size()) {
        const auto newline = all.find('\n', at);
        const std::size_t end = newline == std::string_view::npos ? all.size() : newline;
        const std::string_view raw = all.substr(at, end - at);

        Line line{Span{at, raw.size()}, Span{}, section, false};
        const std::string_view trimmed = Trim(raw);
        // "[ a ]" names section "a"; "[]" is a header whose name is empty.
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            const std::string_view name = Trim(trimmed.substr(1, trimmed.size() - 2));
            document.m_sections.push_back(
                Span{static_cast<std::size_t>(name.data() - all.data()), name.size()});
            section = document.m_sections.size() - 1;
            line.section = section;
            line.isHeader = true;
        } else if (!trimmed.empty() && trimmed.front() != ';') {
            const auto equals = trimmed.find('=');
            if (equals != std::string_view::npos && equals > 0) {
                const std::string_view key = Trim(trimmed.substr(0, equals));
                line.key = Span{static_cast<std::size_t>(key.data() - all.data()), key.size()};
            }
        }
        document.m_lines.push_back(line);
        at = end + 1;
    }
    // Line endings are judged from the first line only: if it ends in '\r', every line Set writes
    // gets one too.
    document.m_crlf =
        !document.m_lines.empty() && document.View(document.m_lines.front().text).ends_with('\r');
    return document;
}

IniDocument::Span IniDocument::Store(std::string_view text) {
    const Span span{m_text.size(), text.size()};
    m_text.append(text);
    return span;
}

// Gives one flag per header, because several headers may share a name and all of them count as one
// section.
std::vector<bool> IniDocument::SectionsNamed(std::string_view name) const {
    std::vector<bool> named(m_sections.size());
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        named[i] = SameName(View(m_sections[i]), name);
    }
    return named;
}

std::size_t IniDocument::FindKey(std::string_view section, std::string_view key) const {
    const std::vector<bool> named = SectionsNamed(section);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        // The first match in document order wins, so a later duplicate key is never read, replaced
        // or removed.
        if (!line.isHeader && line.key.length > 0 && named[line.section] &&
            SameName(View(line.key), key)) {
            return i;
        }
    }
    return std::string::npos;
}

std::size_t IniDocument::SectionEnd(const std::vector<bool>& named) const {
    std::size_t end = std::string::npos;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // Counting starts at the first header of that name. end becomes one past the last header
        // or non-blank line in any such section: for "[a]\nx=1\n\n[b]" it is 2, so a new key in a
        // goes before the blank line. Comment lines count as non-blank.
        if (named[m_lines[i].section] && (m_lines[i].isHeader || end != std::string::npos)) {
            // Blank lines that close a section stay after the lines we add.
            if (m_lines[i].isHeader || !Trim(View(m_lines[i].text)).empty()) {
                end = i + 1;
            }
        }
    }
    return end;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    const std::size_t at = FindKey(section, key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view text = View(m_lines[at].text);
    // Everything after the first '=' is the value, trimmed: "k = a=b" gives "a=b".
    return std::string(Trim(text.substr(text.find('=') + 1)));
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    // Key and value are written as given, without trimming.
    std::string text = std::string(key) + "=" + std::string(value);
    if (m_crlf) {
        text += '\r';
    }
    const std::size_t at = FindKey(section, key);
    if (at != std::string::npos) {
        // The replaced line's old bytes stay in the buffer unreferenced. The key's case becomes
        // the one passed in, and the line keeps its section index.
        m_lines[at].text = Store(text);
        m_lines[at].key = Span{m_lines[at].text.begin, key.size()};
        return;
    }
    const std::vector<bool> named = SectionsNamed(section);
    const std::size_t end = SectionEnd(named);
    Line line{Store(text), Span{}, 0, false};
    line.key = Span{line.text.begin, key.size()};
    if (end != std::string::npos) {
        // The new line joins the section of the line it follows, which may be a later header with
        // the same name.
        line.section = m_lines[end - 1].section;
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(end), line);
        return;
    }
    // With no section of that name, a header and the line are added at the end of the document.
    std::string header = "[";
    header.append(section).append("]");
    if (m_crlf) {
        header += '\r';
    }
    const Span headerText = Store(header);
    // The section name starts one byte past the '['.
    m_sections.push_back(Span{headerText.begin + 1, section.size()});
    line.section = m_sections.size() - 1;
    m_lines.push_back(Line{headerText, Span{}, line.section, true});
    m_lines.push_back(line);
}

void IniDocument::RemoveKey(std::string_view section, std::string_view key) {
    const std::size_t at = FindKey(section, key);
    if (at != std::string::npos) {
        // Only the first matching line is removed; a later duplicate then becomes the one FindKey
        // finds.
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void IniDocument::RemoveSection(std::string_view section) {
    const std::vector<bool> named = SectionsNamed(section);
    // Removes every line of every section with that name, headers included; the entries in
    // m_sections stay, with no lines left pointing at them.
    std::erase_if(m_lines, [&](const Line& line) { return named[line.section]; });
}

std::string IniDocument::Text() const {
    std::size_t size = 0;
    for (const Line& line : m_lines) {
        // Reserves the exact size: each line's bytes plus its newline.
        size += line.text.length + 1;
    }
    std::string text;
    text.reserve(size);
    for (const Line& line : m_lines) {
        text.append(View(line.text));
        text += '\n';
    }
    return text;
}

}  // namespace vandrel::profile
