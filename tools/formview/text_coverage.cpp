#include "text_coverage.h"

#include <algorithm>
#include <array>
#include <string>
#include <functional>

#include "vcl/control.h"
#include "vcl/name_rules.h"
#include "vcl/qt_viewer.h"

namespace formview {

namespace {

bool IsText(const vcl::FormValue& value) {
    using vcl::TValueType;
    return value.Type == TValueType::vaString || value.Type == TValueType::vaLString ||
           value.Type == TValueType::vaWString || value.Type == TValueType::vaUTF8String;
}

// The properties whose text a control draws; a font's name, a data field or an input method's
// name is stored text too, and never drawn.
bool IsShownText(const vcl::FormProperty& property) {
    const std::string_view name = property.Name;
    const std::string_view last = name.substr(name.rfind('.') == std::string_view::npos ? 0 : name.rfind('.') + 1);
    static constexpr std::array<std::string_view, 6> shown{"Caption", "Text", "Hint", "TextHint", "Title", "Strings"};
    return std::any_of(shown.begin(), shown.end(), [&](std::string_view each) { return vcl::SameTextAscii(last, each); });
}

// Each stored text of the property: its value, or each line of a list.
void ForEachText(const vcl::FormProperty& property, const std::function<void(const std::string&)>& visit) {
    if (IsText(property.Value)) visit(property.Value.Text);
    for (const vcl::FormValue& element : property.Value.List)
        if (IsText(element)) visit(element.Text);
}

bool BeyondAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Walks an object and what it holds, with the component that shows it (nullptr when the view
// has none by that name, one left out say) and its path from the root.
using Visitor = std::function<void(const vcl::FormObject&, vcl::TComponent*, const std::string&)>;

void Walk(const vcl::FormObject& object, vcl::TComponent* component, vcl::TComponent* owner, const std::string& path,
          const Visitor& visit) {
    visit(object, component, path);
    // Inside a frame placed inline, names are the frame's own.
    vcl::TComponent* children_owner = (object.Flags & vcl::ffInline) != 0 && component ? component : owner;
    for (const vcl::FormObject& child : object.Children) {
        vcl::TComponent* found = children_owner ? children_owner->FindComponent(child.Name) : nullptr;
        Walk(child, found, children_owner, path + "." + child.Name, visit);
    }
}

void WalkChain(const DescriptionChain& chain, vcl::TComponent* root,
               const std::function<void(const DescriptionFile&, const vcl::FormObject&, vcl::TComponent*,
                                        const std::string&)>& visit) {
    for (const DescriptionFile& layer : chain.Layers) {
        const vcl::FormObject& tree = layer.Description.Tree;
        Walk(tree, root, root, tree.Name, [&](const vcl::FormObject& object, vcl::TComponent* component,
                                              const std::string& path) { visit(layer, object, component, path); });
    }
}

}  // namespace

bool ShowsTextBeyondAscii(const DescriptionChain& chain) {
    bool beyond = false;
    WalkChain(chain, nullptr, [&](const DescriptionFile&, const vcl::FormObject& object, vcl::TComponent*, const std::string&) {
        for (const vcl::FormProperty& property : object.Properties)
            if (IsShownText(property)) ForEachText(property, [&](const std::string& text) { beyond = beyond || BeyondAscii(text); });
    });
    return beyond;
}

void NoteTextWithoutGlyphs(const DescriptionChain& chain, View& view) {
    // A frame's root is the form's only component (view.h).
    vcl::TComponent* root = KindOfRoot(chain) == RootKind::Frame && view.Form->ComponentCount() == 1
                                ? view.Form->Components(0)
                                : view.Form.get();
    const vcl::TFont& form_font = *view.Form->Font();
    WalkChain(chain, root, [&](const DescriptionFile& layer, const vcl::FormObject& object, vcl::TComponent* component,
                               const std::string& path) {
        const auto* control = dynamic_cast<const vcl::TControl*>(component);
        const vcl::TFont& font = control ? *control->Font() : form_font;
        for (const vcl::FormProperty& property : object.Properties) {
            if (!IsShownText(property)) continue;
            std::string missing;
            ForEachText(property, [&](const std::string& text) {
                if (!BeyondAscii(text)) return;
                const std::string characters = vcl::CharactersWithoutGlyphs(text, font);
                for (std::size_t at = 0; at < characters.size();) {
                    // Each character once, over all the lines of a list: whole UTF-8 sequences.
                    std::size_t length = 1;
                    while (at + length < characters.size() && (static_cast<unsigned char>(characters[at + length]) & 0xC0) == 0x80)
                        ++length;
                    const std::string character = characters.substr(at, length);
                    if (missing.find(character) == std::string::npos) missing += character;
                    at += length;
                }
            });
            if (missing.empty()) continue;
            ViewNote note;
            note.Kind = ViewNote::TKind::Problem;
            note.ClassName = object.ClassName;
            note.Path = path;
            note.Property = property.Name;
            note.Source = layer.File;
            note.SourceKind = layer.Description.Kind;
            note.Position = property.SourcePosition;
            note.Column = property.SourceColumn;
            note.Message = path + "." + property.Name + " (" + object.ClassName + "): no installed font shows " + missing;
            view.Notes.push_back(std::move(note));
        }
    });
}

}  // namespace formview
