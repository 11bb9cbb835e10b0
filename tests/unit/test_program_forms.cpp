// The program's four form descriptions as the build stores them: every object, property and
// value, in stored order and with the kind each value is stored as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/form_stream.h"
#include "vcl/resources.h"

using vcl::FormObject;
using vcl::FormValue;
using vcl::TValueType;

namespace {

std::string Describe(const FormValue& value) {
    switch (value.Type) {
    case TValueType::vaInt8: return "int8 " + std::to_string(value.Integer);
    case TValueType::vaInt16: return "int16 " + std::to_string(value.Integer);
    case TValueType::vaInt32: return "int32 " + std::to_string(value.Integer);
    case TValueType::vaString: return "'" + value.Text + "'";
    case TValueType::vaIdent: return value.Text;
    case TValueType::vaFalse: return "False";
    case TValueType::vaTrue: return "True";
    case TValueType::vaSet: {
        std::string text = "[";
        for (const std::string& element : value.Elements) text += (text.size() > 1 ? ", " : "") + element;
        return text + "]";
    }
    case TValueType::vaList: {
        std::string text = "(";
        for (const FormValue& item : value.List) text += (text.size() > 1 ? " " : "") + Describe(item);
        return text + ")";
    }
    default: return "kind " + std::to_string(static_cast<int>(value.Type));
    }
}

// One line per object ("object Name: TClass") and per property ("Name = value"), depth first.
void Flatten(const FormObject& object, std::vector<std::string>& lines) {
    lines.push_back("object " + object.Name + ": " + object.ClassName);
    for (const auto& property : object.Properties) lines.push_back(property.Name + " = " + Describe(property.Value));
    for (const FormObject& child : object.Children) Flatten(child, lines);
    lines.push_back("end");
}

std::vector<std::string> Stored(std::string_view resource) {
    const auto bytes = vcl::LoadResource(vcl::RT_RCDATA, resource);
    EXPECT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "TPF0");
    std::vector<std::string> lines;
    Flatten(vcl::ReadBinaryForm(bytes, resource), lines);
    return lines;
}

// An integer as the writer stores it: in the narrowest width that holds it.
std::string Int(int value) {
    return std::string(value >= -128 && value < 128 ? "int8 " : "int16 ") + std::to_string(value);
}

std::vector<std::string> Button(const char* name, int left, int top, int tab_order, const char* on_click) {
    std::vector<std::string> lines{std::string("object ") + name + ": TButton",
                                   "Left = " + Int(left),
                                   "Top = " + Int(top),
                                   "Width = int8 75",
                                   "Height = int8 25",
                                   std::string("Caption = '") + name + "'",
                                   "TabOrder = " + Int(tab_order)};
    if (on_click) lines.push_back(std::string("OnClick = ") + on_click);
    lines.push_back("end");
    return lines;
}

std::vector<std::string> Panel(const char* name, int top, int height, const char* align, int tab_order,
                               const std::vector<std::string>& children = {}) {
    std::vector<std::string> lines{std::string("object ") + name + ": TPanel",
                                   "Left = int8 0",
                                   "Top = " + Int(top),
                                   "Width = int16 490",
                                   "Height = " + Int(height),
                                   std::string("Align = ") + align,
                                   std::string("Caption = '") + name + "'",
                                   "TabOrder = " + Int(tab_order)};
    lines.insert(lines.end(), children.begin(), children.end());
    lines.push_back("end");
    return lines;
}

template <typename... Parts>
std::vector<std::string> Join(Parts... parts) {
    std::vector<std::string> lines;
    (lines.insert(lines.end(), parts.begin(), parts.end()), ...);
    return lines;
}

TEST(ProgramForms, MainFormIsStoredAsDesigned) {
    const std::vector<std::string> expected = Join(
        std::vector<std::string>{
            "object MainForm: TMainForm",
            "Left = int8 0",
            "Top = int8 0",
            "Caption = 'MainForm'",
            "ClientHeight = int16 379",
            "ClientWidth = int16 490",
            "Color = clBtnFace",
            "Font.Charset = DEFAULT_CHARSET",
            "Font.Color = clWindowText",
            "Font.Height = int8 -11",
            "Font.Name = 'Tahoma'",
            "Font.Style = []",
            "OldCreateOrder = False",
            "OnCreate = FormCreate",
            "OnDestroy = FormDestroy",
            "PixelsPerInch = int8 96",
            "TextHeight = int8 13",
        },
        Panel("Panel1", 0, 41, "alTop", 0,
              Join(Button("Button1", 24, 8, 0, "Button1Click"), Button("Button2", 104, 8, 1, "Button2Click"),
                   Button("Button3", 185, 8, 2, "Button3Click"))),
        Panel("Panel2", 41, 41, "alTop", 1), Panel("Panel3", 82, 297, "alClient", 2),
        std::vector<std::string>{"end"});
    EXPECT_EQ(Stored("TMAINFORM"), expected);
}

struct FrameCase {
    const char* resource;
    const char* name;
    int width, height, button_left, button_top, memo_left, memo_top;
};

TEST(ProgramForms, FramesAreStoredAsDesigned) {
    const FrameCase cases[] = {
        {"TFRAME1", "Frame1", 320, 240, 263, 231, 24, 207},
        {"TFRAME2", "Frame2", 320, 240, 285, 72, 159, 143},
        {"TFRAME3", "Frame3", 331, 272, 280, 189, -46, 191},
    };
    for (const FrameCase& c : cases) {
        const std::vector<std::string> expected = Join(
            std::vector<std::string>{
                std::string("object ") + c.name + ": T" + c.name,
                "Left = int8 0",
                "Top = int8 0",
                "Width = " + Int(c.width),
                "Height = " + Int(c.height),
                "Align = alClient",
                "AutoScroll = True",
                "TabOrder = int8 0",
                "TabStop = True",
            },
            Button("Button1", c.button_left, c.button_top, 0, nullptr),
            std::vector<std::string>{
                "object Memo1: TMemo",
                "Left = " + Int(c.memo_left),
                "Top = " + Int(c.memo_top),
                "Width = int16 217",
                "Height = int16 193",
                "ImeName = 'Microsoft Office IME 2007'",
                std::string("Lines.Strings = ('") + c.name + "')",
                "TabOrder = int8 1",
                "end",
                "end",
            });
        EXPECT_EQ(Stored(c.resource), expected) << c.resource;
    }
}

}  // namespace
