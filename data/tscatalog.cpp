// Turns the program's translation sources (translations/tonvale_<language>.ts) into a C++ source
// holding them as tables, for tonvale-cli, which links no Qt: the command line speaks the same
// translations as the program, from the same files.
//
//   tscatalog OUT.cpp LANGUAGE=FILE.ts...
//
// Reads the subset of the format that the translation tools write: contexts with a name and
// messages with a source, an optional comment and a translation (or its numerus forms), text
// with the five XML entities and numeric character references.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Message {
  std::string context, source, comment;
  std::vector<std::string> forms;
};

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    if (end == std::string::npos) throw std::runtime_error("a lone & in: " + text);
    const std::string entity = text.substr(i + 1, end - i - 1);
    if (entity == "amp")
      out += '&';
    else if (entity == "lt")
      out += '<';
    else if (entity == "gt")
      out += '>';
    else if (entity == "quot")
      out += '"';
    else if (entity == "apos")
      out += '\'';
    else if (entity.size() > 2 && entity[0] == '#' && entity[1] == 'x')
      AppendUtf8(out, static_cast<uint32_t>(std::stoul(entity.substr(2), nullptr, 16)));
    else if (entity.size() > 1 && entity[0] == '#')
      AppendUtf8(out, static_cast<uint32_t>(std::stoul(entity.substr(1))));
    else
      throw std::runtime_error("an unknown entity &" + entity + ";");
    i = end;
  }
  return out;
}

// The text between <tag ...> and </tag> from position at; empty when the element is absent
// before limit. A self-closing element gives the empty text.
bool Element(const std::string& xml, const std::string& tag, std::size_t at, std::size_t limit,
             std::string& text, std::size_t& after) {
  const std::size_t open = xml.find("<" + tag, at);
  if (open == std::string::npos || open >= limit) return false;
  const std::size_t close = xml.find('>', open);
  if (xml[close - 1] == '/') {
    text.clear();
    after = close + 1;
    return true;
  }
  const std::size_t end = xml.find("</" + tag + ">", close);
  text = xml.substr(close + 1, end - close - 1);
  after = end + tag.size() + 3;
  return true;
}

std::vector<Message> ReadTs(const std::string& xml) {
  std::vector<Message> messages;
  std::size_t at = 0;
  std::string context, name;
  std::size_t after = 0;
  while (Element(xml, "context", at, xml.size(), context, after)) {
    at = after;
    std::size_t inner = 0, next = 0;
    if (!Element(context, "name", 0, context.size(), name, next))
      throw std::runtime_error("a context without a name");
    std::string message;
    while (Element(context, "message", inner, context.size(), message, next)) {
      inner = next;
      Message m;
      m.context = Unescape(name);
      std::string part;
      std::size_t p = 0;
      if (!Element(message, "source", 0, message.size(), part, p))
        throw std::runtime_error("a message without a source in " + m.context);
      m.source = Unescape(part);
      if (Element(message, "comment", 0, message.size(), part, p)) m.comment = Unescape(part);
      std::string translation;
      if (!Element(message, "translation", 0, message.size(), translation, p))
        throw std::runtime_error("a message without a translation: " + m.source);
      std::size_t f = 0;
      while (Element(translation, "numerusform", f, translation.size(), part, f))
        m.forms.push_back(Unescape(part));
      if (m.forms.empty()) m.forms.push_back(Unescape(translation));
      messages.push_back(std::move(m));
    }
  }
  return messages;
}

// A C++ string literal of the bytes, with every byte outside printable ASCII escaped.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      // Octal escapes end after three digits, so the next character never joins them.
      out += '\\';
      out += static_cast<char>('0' + (c >> 6));
      out += static_cast<char>('0' + ((c >> 3) & 7));
      out += static_cast<char>('0' + (c & 7));
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tscatalog OUT.cpp LANGUAGE=FILE.ts...\n";
    return 2;
  }
  try {
    std::ostringstream out;
    out << "// Generated by tscatalog from translations/*.ts when tonvale-cli is built.\n"
           "#include \"cli/CliCatalogue.h\"\n\nnamespace cli {\nnamespace {\n";
    std::vector<std::pair<std::string, std::size_t>> languages;
    for (int i = 2; i < argc; ++i) {
      const std::string argument = argv[i];
      const std::size_t equals = argument.find('=');
      if (equals == std::string::npos) throw std::runtime_error("not LANGUAGE=FILE: " + argument);
      const std::string language = argument.substr(0, equals);
      std::ifstream in(argument.substr(equals + 1), std::ios::binary);
      if (!in) throw std::runtime_error("cannot read " + argument.substr(equals + 1));
      const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const std::vector<Message> messages = ReadTs(xml);
      out << "constexpr CatalogueText k_" << language << "[] = {\n";
      for (const Message& m : messages) {
        out << "    {" << Literal(m.context) << ", " << Literal(m.source) << ", "
            << Literal(m.comment) << ", {";
        for (std::size_t f = 0; f < 3; ++f)
          out << (f ? ", " : "") << (f < m.forms.size() ? Literal(m.forms[f]) : "nullptr");
        out << "}},\n";
      }
      out << "};\n";
      languages.emplace_back(language, messages.size());
    }
    out << "}  // namespace\n\nconst std::vector<Catalogue>& Catalogues() {\n"
           "  static const std::vector<Catalogue> catalogues = {\n";
    for (const auto& [language, count] : languages)
      out << "      {\"" << language << "\", {k_" << language << ", " << count << "}},\n";
    out << "  };\n  return catalogues;\n}\n\n}  // namespace cli\n";
    // Written only when it changed, so that an unchanged catalogue compiles nothing again.
    std::ifstream old(argv[1], std::ios::binary);
    const std::string previous((std::istreambuf_iterator<char>(old)),
                               std::istreambuf_iterator<char>());
    if (previous != out.str()) std::ofstream(argv[1], std::ios::binary) << out.str();
  } catch (const std::exception& error) {
    std::cerr << "tscatalog: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
