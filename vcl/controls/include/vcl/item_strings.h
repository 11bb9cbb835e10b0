// The item lists that list and combo boxes and radio groups store ("Items.Strings"): a plain
// list that tells its control after every change, so the control keeps its selection in range
// and its display in step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl/strings.h"

namespace vcl {

class TItemStrings final : public TStringList {
public:
    void Put(int index, std::string_view line) override;
    void Insert(int index, std::string_view line) override;
    void Delete(int index) override;
    void Clear() override;
    void SetStrings(const std::vector<std::string>& lines) override;

    std::function<void()> OnChange;  // after every change of the list

private:
    void Changed();
    int replacing_ = 0;  // SetStrings tells once, not for each line it adds
};

}  // namespace vcl
