#include "sheets/google/sheet_document.h"

#include "sheets/google/json_text.h"

namespace QuelLibrary::GoogleSheets {

namespace {

// The layout designers' tools already read: every member on its own line with no indentation,
// an object value on the line after its key, list elements closed by "}]" with no line break.
void RenderObject(const SheetObject& object, std::string& out);

void RenderMember(const SheetMember& member, std::string& out) {
    out += JsonString(member.Key);
    out += ':';
    if (const auto* text = std::get_if<SheetText>(&member.Value)) {
        out += JsonString(text->Text);
    } else if (const auto* object = std::get_if<SheetObject>(&member.Value)) {
        out += '\n';
        RenderObject(*object, out);
    } else {
        const auto& array = std::get<SheetArray>(member.Value);
        out += "[\n";
        for (std::size_t i = 0; i < array.Items.size(); ++i) {
            if (i > 0) out += ",\n";
            RenderObject(array.Items[i], out);
        }
        if (!array.IsList) out += '\n';
        out += ']';
    }
}

void RenderObject(const SheetObject& object, std::string& out) {
    out += "{\n";
    for (std::size_t i = 0; i < object.Members.size(); ++i) {
        if (i > 0) out += ",\n";
        RenderMember(object.Members[i], out);
    }
    out += "\n}";
}

}  // namespace

const SheetMember* FindMember(const SheetObject& object, std::string_view key) {
    for (const SheetMember& member : object.Members)
        if (member.Key == key) return &member;
    return nullptr;
}

std::string RenderSheetJson(const SheetObject& document) {
    std::string out;
    RenderObject(document, out);
    out += '\n';
    return out;
}

}  // namespace QuelLibrary::GoogleSheets
