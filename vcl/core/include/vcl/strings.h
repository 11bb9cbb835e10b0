// TStrings, the abstract list of text lines, and TStringList, which keeps them itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vcl/persistent.h"

namespace vcl {

class TStrings : public TPersistent {
    VCL_CLASS(TStrings)

public:
    virtual int Count() const = 0;
    // Raise EListError for an index outside the list.
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, std::string_view line) = 0;
    virtual void Insert(int index, std::string_view line) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    std::string operator[](int index) const { return Get(index); }
    int Add(std::string_view line);
    int IndexOf(std::string_view line) const;

    // Every line followed by a line break ("\n").
    virtual std::string Text() const;
    // Splits at CR LF, LF or CR; a final line break adds no empty line.
    virtual void SetText(std::string_view text);

    std::vector<std::string> Strings() const;
    // The stored "Strings" property: replaces every line.
    virtual void SetStrings(const std::vector<std::string>& lines);

protected:
    void CheckIndex(int index, int limit) const;  // EListError unless 0 <= index < limit
};

class TStringList : public TStrings {
    VCL_CLASS(TStringList)

public:
    TStringList() = default;
    explicit TStringList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    int Count() const override { return static_cast<int>(lines_.size()); }
    std::string Get(int index) const override;
    void Put(int index, std::string_view line) override;
    void Insert(int index, std::string_view line) override;
    void Delete(int index) override;
    void Clear() override { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// Splits text into lines at CR LF, LF or CR.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace vcl
