#include "report.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace formview {

namespace {

std::string PlaceOf(const ViewNote& note) {
    if (note.SourceKind == vcl::TFormSource::Binary) return note.File + ": offset " + std::to_string(note.Position);
    return note.File + ":" + std::to_string(note.Position);
}

void PrintCounts(const std::vector<ViewNote>& notes, ViewNote::Kind kind, std::string_view label, std::ostream& out) {
    std::map<std::string, int> counts;
    for (const ViewNote& note : notes)
        if (note.What == kind) ++counts[note.ClassName];
    std::vector<std::pair<std::string, int>> ordered(counts.begin(), counts.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [class_name, count] : ordered) out << label << ": " << class_name << " x" << count << '\n';
}

std::string Described(const ViewNote& note) {
    const std::string subject = note.Path + "." + note.Property + " (" + note.ClassName + ")";
    switch (note.What) {
    case ViewNote::Kind::UnknownProperty: return "unknown property " + subject;
    case ViewNote::Kind::RefusedValue: return "refused value of " + subject + ": " + note.Message;
    default: return note.Message;
    }
}

}  // namespace

void PrintReport(const std::vector<ViewNote>& notes, std::ostream& out) {
    PrintCounts(notes, ViewNote::Kind::StoodIn, "stood in", out);
    PrintCounts(notes, ViewNote::Kind::LeftOut, "left out", out);
    std::vector<const ViewNote*> located;
    for (const ViewNote& note : notes)
        if (note.What != ViewNote::Kind::StoodIn && note.What != ViewNote::Kind::LeftOut) located.push_back(&note);
    // Ancestors' notes first, as their files were read; within a file, in the order it stands.
    std::map<std::string, std::size_t> file_order;
    for (const ViewNote* note : located) file_order.try_emplace(note->File, file_order.size());
    std::stable_sort(located.begin(), located.end(), [&](const ViewNote* a, const ViewNote* b) {
        return std::tuple(file_order[a->File], a->Position, a->Column) <
               std::tuple(file_order[b->File], b->Position, b->Column);
    });
    for (const ViewNote* note : located) out << PlaceOf(*note) << ": " << Described(*note) << '\n';
}

}  // namespace formview
