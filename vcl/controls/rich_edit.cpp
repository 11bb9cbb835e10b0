/*
 * Registers the rich edit as a memo subclass whose description adds plain-text, scroll-bar and
 * selection flags and two events. Construction adds nothing to the memo's own setup, so defaults
 * such as the size come from TMemo.
 */
#include "vcl/rich_edit.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {
constexpr TPropertyInfo RichEditProperties[] = {
    BooleanProperty<&TRichEdit::SetPlainText>("PlainText"),
    BooleanProperty<&TRichEdit::SetHideScrollBars>("HideScrollBars"),
    BooleanProperty<&TRichEdit::SetHideSelection>("HideSelection"),
    EventProperty<&TRichEdit::SetOnChange>("OnChange"),
    EventProperty<&TRichEdit::SetOnSelectionChange>("OnSelectionChange"),
};
}  // namespace

constinit const TClassInfo TRichEdit::ClassInfo{.Name = "TRichEdit",
                                                .Parent = &TMemo::ClassInfo,
                                                .Create = CreateInstance<TRichEdit>,
                                                .Properties = RichEditProperties};

TRichEdit::TRichEdit(TComponent* owner) : TMemo(owner) {}

}  // namespace vcl
