// Internal to the .docx component: element names by namespace. Parts may
// bind any prefix (or none) to a namespace, so names are compared by the
// namespace URI that their prefix stands for, in the transitional and the
// strict vocabulary alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>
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
// with the returned mark on the way back up. A look-up costs the same
// however many declarations are in force, as a part may declare any number.
class NsScope {
 public:
  std::size_t Push(pugi::xml_node element) {
    std::size_t mark = bindings_.size();
    ++elements_;
    for (pugi::xml_attribute a : element.attributes()) {
      ++attributes_;
      // Nearly every attribute is no declaration; its first letter tells.
      const char* raw = a.name();
      if (raw[0] != 'x') continue;
      std::string_view name = raw;
      if (name.substr(0, 5) != "xmlns") continue;
      if (name.size() == 5) {
        Bind(std::string_view(), NsOfUri(a.value()));
      } else if (name[5] == ':') {
        Bind(name.substr(6), NsOfUri(a.value()));
      }
    }
    return mark;
  }
  void Pop(std::size_t mark) {
    while (bindings_.size() > mark) {
      const Binding& b = bindings_.back();
      if (b.previous == kNone) {
        current_.erase(b.prefix);
      } else {
        current_[b.prefix] = b.previous;
      }
      bindings_.pop_back();
      cached_ = false;
    }
  }

  // Binds `prefix` (which must outlive the scope) to `ns` as a declaration
  // would; for a scope rebuilt from the bindings a subtree needs.
  void Bind(std::string_view prefix, Ns ns) {
    auto [it, added] = current_.try_emplace(prefix, kNone);
    bindings_.push_back({prefix, ns, added ? kNone : it->second});
    it->second = bindings_.size() - 1;
    cached_ = false;
    ++binds_;
  }

  // Work done so far, for a budget: elements pushed, their attributes looked
  // at, and bindings made, which cost a hash-table insert each.
  std::uint64_t Work() const { return 16 * elements_ + attributes_ + 32 * binds_; }

  // Namespace of a prefix; an unbound prefix, like an unbound default
  // namespace, is kOther.
  Ns Lookup(std::string_view prefix) const {
    // Nearly every name of a part has the same prefix.
    if (cached_ && prefix == cachedPrefix_) return cachedNs_;
    auto it = current_.find(prefix);
    cachedPrefix_ = prefix;
    cachedNs_ = it == current_.end() ? Ns::kOther : bindings_[it->second].ns;
    cached_ = true;
    return cachedNs_;
  }

  // Element name; attributes without a prefix belong to no namespace.
  QName Element(pugi::xml_node e) const { return Split(e.name(), true); }
  QName Attribute(pugi::xml_attribute a) const { return Split(a.name(), false); }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  QName Split(std::string_view name, bool useDefault) const {
    std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
      return {useDefault ? Lookup(std::string_view()) : Ns::kOther, name};
    return {Lookup(name.substr(0, colon)), name.substr(colon + 1)};
  }

  struct Binding {
    std::string_view prefix;
    Ns ns;
    std::size_t previous;  // index of the binding it hides, kNone when none
  };
  std::vector<Binding> bindings_;
  // Index in bindings_ of the binding in force, per prefix.
  std::unordered_map<std::string_view, std::size_t> current_;
  // The last look-up, valid until a binding comes or goes.
  mutable bool cached_ = false;
  mutable std::string_view cachedPrefix_;
  mutable Ns cachedNs_ = Ns::kOther;
  std::uint64_t elements_ = 0, attributes_ = 0, binds_ = 0;  // see Work()
};

// Prefix (with its colon) of an element's name, "w:" for "w:t", "" for "t".
inline std::string_view PrefixOf(pugi::xml_node e) {
  std::string_view name = e.name();
  std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon + 1);
}

}  // namespace lemvara::docx
