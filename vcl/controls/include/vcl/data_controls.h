// The data-aware controls, shown without data: each is its plain counterpart, empty, and keeps
// the names of its data source and field as they are stored. Data sources themselves are
// left out, so nothing fills them.
#pragma once

#include <string>
#include <string_view>

#include "vcl/check_box.h"
#include "vcl/combo_box.h"
#include "vcl/edit.h"
#include "vcl/memo.h"

namespace vcl {

// The link every data control stores over its plain counterpart: a data source (a
// component's name) and a field of it.
template <typename Plain>
class TDataControl : public Plain {
public:
    using Plain::Plain;
    const std::string& DataSource() const noexcept { return data_source_; }
    void SetDataSource(std::string_view name) { data_source_ = name; }
    const std::string& DataField() const noexcept { return data_field_; }
    void SetDataField(std::string_view name) { data_field_ = name; }

private:
    std::string data_source_;
    std::string data_field_;
};

class TDBEdit : public TDataControl<TCustomEdit> {
    VCL_CLASS(TDBEdit)

public:
    using TDataControl::TDataControl;
};

class TDBCheckBox : public TDataControl<TCustomCheckBox> {
    VCL_CLASS(TDBCheckBox)

public:
    using TDataControl::TDataControl;
    void SetReadOnly(bool read_only) { read_only_ = read_only; }
    void SetValueChecked(std::string_view value) { value_checked_ = value; }
    void SetValueUnchecked(std::string_view value) { value_unchecked_ = value; }

private:
    std::string value_checked_ = "True";
    std::string value_unchecked_ = "False";
    bool read_only_ = false;
};

// Its lines come from the field, so a description stores none.
class TDBMemo : public TDataControl<TMemo> {
    VCL_CLASS(TDBMemo)

public:
    using TDataControl::TDataControl;
    void SetAutoDisplay(bool auto_display) { auto_display_ = auto_display; }
    void SetMaxLength(int max_length) { max_length_ = max_length; }

private:
    int max_length_ = 0;
    bool auto_display_ = true;
};

class TDBComboBox : public TDataControl<TCustomComboBox> {
    VCL_CLASS(TDBComboBox)

public:
    using TDataControl::TDataControl;
    void SetReadOnly(bool read_only) { read_only_ = read_only; }

private:
    bool read_only_ = false;
};

// A drop-down list of another data set's records: shown as an empty drop-down list.
class TDBLookupComboBox : public TDataControl<TCustomComboBox> {
    VCL_CLASS(TDBLookupComboBox)

public:
    explicit TDBLookupComboBox(TComponent* owner);
    void SetKeyField(std::string_view name) { key_field_ = name; }
    void SetListField(std::string_view name) { list_field_ = name; }
    void SetListSource(std::string_view name) { list_source_ = name; }
    void SetListFieldIndex(int index) { list_field_index_ = index; }
    void SetNullValueKey(int key) { null_value_key_ = key; }
    void SetDropDownRows(int rows) { drop_down_rows_ = rows; }
    void SetReadOnly(bool read_only) { read_only_ = read_only; }

private:
    std::string key_field_;
    std::string list_field_;
    std::string list_source_;
    int list_field_index_ = 0;
    int null_value_key_ = 0;
    int drop_down_rows_ = 7;
    bool read_only_ = false;
};

}  // namespace vcl
