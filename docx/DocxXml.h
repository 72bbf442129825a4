// Internal to the .docx component: element names by namespace. Parts may
// bind any prefix (or none) to a namespace, so names are compared by the
// namespace URI that their prefix stands for, in the transitional and the
// strict vocabulary alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace lemvara::docx {

enum class Ns : std::uint8_t { kOther, kW, kR, kM, kMc, kPkgRel };

inline Ns NsOfUri(std::string_view uri) {
  if (uri == "http://schemas.openxmlformats.org/wordprocessingml/2006/main" ||
      uri == "http://purl.oclc.org/ooxml/wordprocessingml/main")
    return Ns::kW;
  if (uri == "http://schemas.openxmlformats.org/officeDocument/2006/relationships" ||
      uri == "http://purl.oclc.org/ooxml/officeDocument/relationships")
    return Ns::kR;
  if (uri == "http://schemas.openxmlformats.org/officeDocument/2006/math" ||
      uri == "http://purl.oclc.org/ooxml/officeDocument/math")
    return Ns::kM;
  if (uri == "http://schemas.openxmlformats.org/markup-compatibility/2006") return Ns::kMc;
  if (uri == "http://schemas.openxmlformats.org/package/2006/relationships") return Ns::kPkgRel;
  return Ns::kOther;
}

struct QName {
  Ns ns = Ns::kOther;
  std::string_view local;
};

// The prefix bindings in force at one element; Push on the way down, Pop
// with the returned mark on the way back up.
class NsScope {
 public:
  std::size_t Push(pugi::xml_node element) {
    std::size_t mark = bindings_.size();
    for (pugi::xml_attribute a : element.attributes()) {
      std::string_view name = a.name();
      if (name.substr(0, 5) != "xmlns") continue;
      if (name.size() == 5) {
        bindings_.push_back({std::string_view(), NsOfUri(a.value())});
      } else if (name[5] == ':') {
        bindings_.push_back({name.substr(6), NsOfUri(a.value())});
      }
    }
    return mark;
  }
  void Pop(std::size_t mark) { bindings_.resize(mark); }

  // Binds every declaration on the ancestors of `node` (not `node` itself)
  // below `top` (not `top` itself, whose bindings the caller has).
  void PushAncestorsBelow(pugi::xml_node node, pugi::xml_node top) {
    std::vector<pugi::xml_node> chain;
    for (pugi::xml_node n = node.parent(); n && n != top && n.type() == pugi::node_element;
         n = n.parent())
      chain.push_back(n);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Push(*it);
  }

  // Namespace of a prefix; an unbound prefix, like an unbound default
  // namespace, is kOther.
  Ns Lookup(std::string_view prefix) const {
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
      if (it->prefix == prefix) return it->ns;
    return Ns::kOther;
  }

  // Element name; attributes without a prefix belong to no namespace.
  QName Element(pugi::xml_node e) const { return Split(e.name(), true); }
  QName Attribute(pugi::xml_attribute a) const { return Split(a.name(), false); }

 private:
  QName Split(std::string_view name, bool useDefault) const {
    std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
      return {useDefault ? Lookup(std::string_view()) : Ns::kOther, name};
    return {Lookup(name.substr(0, colon)), name.substr(colon + 1)};
  }

  struct Binding {
    std::string_view prefix;
    Ns ns;
  };
  std::vector<Binding> bindings_;
};

// Prefix (with its colon) of an element's name, "w:" for "w:t", "" for "t".
inline std::string_view PrefixOf(pugi::xml_node e) {
  std::string_view name = e.name();
  std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon + 1);
}

}  // namespace lemvara::docx
