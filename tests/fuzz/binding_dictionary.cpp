// The binding target's libFuzzer dictionary (binding.dict), spelled from the layer's class
// tables as the binary stream stores each word: a class name or a property name as a short
// string (its length, then its bytes), an identifier as a value (the vaIdent tag, then the
// short string), a set's element as a short string.
//   binding_dictionary write FILE   writes it
//   binding_dictionary check FILE   fails unless FILE is what the tables give today
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "stored_properties.h"
#include "vcl/form_stream.h"

namespace {

std::string ShortString(std::string_view text) { return std::string(1, static_cast<char>(text.size())) + std::string(text); }

// As libFuzzer reads a dictionary's value: printable ASCII as itself, the rest as \xNN.
std::string Quoted(std::string_view bytes) {
    std::string quoted = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            quoted += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        }
    }
    return quoted + "\"";
}

std::string Dictionary() {
    // A set keeps each word once, whichever classes share it, in an order of its own.
    std::set<std::string> words = {"TPF0"};
    for (const fuzz::TStoredClass& stored : fuzz::StoredClasses()) {
        words.insert(ShortString(stored.Class->Name));
        for (const fuzz::TStoredProperty& property : stored.Properties) {
            words.insert(ShortString(property.Name));
            for (const vcl::TIdentEntry& identifier : property.Info->Identifiers) {
                if (property.Info->Kind == vcl::TPropertyKind::Set)
                    words.insert(ShortString(identifier.Name));
                else
                    words.insert(static_cast<char>(vcl::TValueType::vaIdent) + ShortString(identifier.Name));
            }
        }
    }
    std::ostringstream text;
    text << "# The layer's class names, property names and identifiers as the binary form stream stores\n"
            "# them. Made by binding_dictionary from the class tables; a unit test keeps it current.\n";
    for (const std::string& word : words) text << Quoted(word) << '\n';
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "write") {
        std::ofstream(argv[2], std::ios::binary) << Dictionary();
        return 0;
    }
    if (command == "check") {
        std::ifstream file(argv[2], std::ios::binary);
        const std::string committed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (committed == Dictionary()) return 0;
        std::cerr << argv[2] << " is not what the class tables give; run: binding_dictionary write " << argv[2] << '\n';
        return 1;
    }
    std::cerr << "usage: " << argv[0] << " write|check FILE\n";
    return 2;
}
