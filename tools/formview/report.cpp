#include "report.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace formview {

namespace {

std::string PlaceOf(const ViewNote& note) {
    if (note.SourceKind == vcl::TFormSource::Binary) return note.Source + ": offset " + std::to_string(note.Position);
    return note.Source + ":" + std::to_string(note.Position);
}

void PrintCounts(const std::vector<ViewNote>& notes, ViewNote::TKind kind, std::string_view label, std::ostream& out) {
    std::map<std::string, int> counts;
    for (const ViewNote& note : notes)
        if (note.Kind == kind) ++counts[note.ClassName];
    std::vector<std::pair<std::string, int>> ordered(counts.begin(), counts.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [class_name, count] : ordered) out << label << ": " << class_name << " x" << count << '\n';
}

std::string Described(const ViewNote& note) {
    const std::string subject = note.Path + "." + note.Property + " (" + note.ClassName + ")";
    switch (note.Kind) {
    case ViewNote::TKind::UnknownProperty: return "unknown property " + subject;
    case ViewNote::TKind::RefusedValue: return "refused value of " + subject + ": " + note.Message;
    default: return note.Message;
    }
}

}  // namespace

void PrintReport(const std::vector<ViewNote>& notes, std::ostream& out) {
    PrintCounts(notes, ViewNote::TKind::StoodIn, "stood in", out);
    PrintCounts(notes, ViewNote::TKind::LeftOut, "left out", out);
    std::vector<const ViewNote*> located;
    for (const ViewNote& note : notes)
        if (note.Kind != ViewNote::TKind::StoodIn && note.Kind != ViewNote::TKind::LeftOut) located.push_back(&note);
    // Ancestors' notes first, as their files were read; within a file, in the order it stands.
    std::map<std::string, std::size_t> file_order;
    for (const ViewNote* note : located) file_order.try_emplace(note->Source, file_order.size());
    std::stable_sort(located.begin(), located.end(), [&](const ViewNote* a, const ViewNote* b) {
        return std::tuple(file_order[a->Source], a->Position, a->Column) <
               std::tuple(file_order[b->Source], b->Position, b->Column);
    });
    for (const ViewNote* note : located) out << PlaceOf(*note) << ": " << Described(*note) << '\n';
}

void PrintAncestors(const DescriptionChain& chain, std::ostream& out) {
    for (std::size_t i = chain.Layers.size() - 1; i-- > 0;) out << "ancestor: " << chain.Layers[i].File << '\n';
}

}  // namespace formview
