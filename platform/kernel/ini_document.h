// An INI file held as its lines, so that editing one value rewrites nothing
// else: comments, blank lines and unknown lines survive as they were.
//
// Every operation costs time and memory in proportion to the text: lines
// are spans of one buffer rather than strings of their own, and each line
// names its section by number, so a long section name over many lines is
// stored once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel::profile {

class IniDocument {
public:
    static IniDocument Parse(std::string_view text);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);

    std::string Text() const;

private:
    struct Span {
        std::size_t begin = 0;
        std::size_t length = 0;
    };
    struct Line {
        Span text;              // without its line break
        Span key;               // empty unless this is a key=value line
        std::size_t section{};  // index into m_sections
        bool isHeader = false;
    };

    std::string_view View(Span span) const {
        return std::string_view(m_text).substr(span.begin, span.length);
    }
    // Appends text to the buffer and returns where it lies.
    Span Store(std::string_view text);
    // For each section number, whether its name is this one.
    std::vector<bool> SectionsNamed(std::string_view name) const;
    // Index of the key's line in the section, or npos.
    std::size_t FindKey(std::string_view section, std::string_view key) const;
    // Index one past the last line of the section, or npos when absent.
    std::size_t SectionEnd(const std::vector<bool>& named) const;

    // The file's text followed by the text of every line written since.
    std::string m_text;
    std::vector<Line> m_lines;
    // Section names as written; number 0 is the nameless part before the
    // first header.
    std::vector<Span> m_sections{Span{}};
    // Lines we add end the way the file's first line does.
    bool m_crlf = false;
};

}  // namespace vandrel::profile
