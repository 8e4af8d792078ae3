// A small reader of the SVG drawings the data tool writes: whether the text is well-formed
// XML (one root element, every element closed in order, attribute values quoted, only the
// five predefined entities), and the texts of the elements of one name, entities decoded.
#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace gs::datatool::testing {

inline std::string Decoded(const std::string& text, std::string* fault = nullptr) {
  static const std::pair<const char*, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    bool known = false;
    for (const auto& [entity, c] : kEntities) {
      if (text.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
        out += c;
        i += std::char_traits<char>::length(entity) - 1;
        known = true;
        break;
      }
    }
    if (!known && fault) *fault = "unknown entity at " + text.substr(i, 8);
  }
  return out;
}

// Empty when xml is well-formed; else what is wrong.
inline std::string XmlFault(const std::string& xml) {
  std::vector<std::string> open;
  int roots = 0;
  std::string fault;
  std::size_t i = 0;
  while (i < xml.size() && fault.empty()) {
    if (xml[i] != '<') {
      const std::size_t next = xml.find('<', i);
      const std::string text = xml.substr(i, next - i);
      if (open.empty() && text.find_first_not_of(" \n\r\t") != std::string::npos)
        return "text outside the root element";
      Decoded(text, &fault);
      i = next == std::string::npos ? xml.size() : next;
      continue;
    }
    const std::size_t end = xml.find('>', i);
    if (end == std::string::npos) return "a tag is not closed";
    std::string tag = xml.substr(i + 1, end - i - 1);
    i = end + 1;
    if (tag.rfind("?", 0) == 0 || tag.rfind("!--", 0) == 0) continue;
    if (tag.rfind("/", 0) == 0) {
      if (open.empty() || open.back() != tag.substr(1))
        return "</" + tag.substr(1) + "> closes nothing open";
      open.pop_back();
      continue;
    }
    const bool empty = !tag.empty() && tag.back() == '/';
    if (empty) tag.pop_back();
    std::size_t k = 0;
    while (k < tag.size() && !std::isspace(static_cast<unsigned char>(tag[k]))) ++k;
    const std::string name = tag.substr(0, k);
    if (name.empty()) return "a tag without a name";
    // Attributes: name="value" ...
    while (k < tag.size()) {
      while (k < tag.size() && std::isspace(static_cast<unsigned char>(tag[k]))) ++k;
      if (k == tag.size()) break;
      const std::size_t eq = tag.find('=', k);
      if (eq == std::string::npos || eq + 1 >= tag.size() || tag[eq + 1] != '"')
        return "an attribute of <" + name + "> is not name=\"value\"";
      const std::size_t close = tag.find('"', eq + 2);
      if (close == std::string::npos) return "an attribute of <" + name + "> is not closed";
      const std::string value = tag.substr(eq + 2, close - eq - 2);
      if (value.find('<') != std::string::npos) return "< in an attribute of <" + name + ">";
      Decoded(value, &fault);
      k = close + 1;
    }
    if (open.empty() && ++roots > 1) return "more than one root element";
    if (!empty) open.push_back(name);
  }
  if (!fault.empty()) return fault;
  if (!open.empty()) return "<" + open.back() + "> is not closed";
  return roots == 1 ? "" : "no root element";
}

// The decoded texts of every <name> element (its text up to its first child or its end).
inline std::vector<std::string> ElementTexts(const std::string& xml, const std::string& name) {
  std::vector<std::string> texts;
  const std::string start = "<" + name;
  for (std::size_t at = xml.find(start); at != std::string::npos; at = xml.find(start, at + 1)) {
    const char after = xml[at + start.size()];
    if (after != '>' && after != ' ') continue;
    const std::size_t open = xml.find('>', at);
    const std::size_t end = xml.find('<', open);
    texts.push_back(Decoded(xml.substr(open + 1, end - open - 1)));
  }
  return texts;
}

}  // namespace gs::datatool::testing
