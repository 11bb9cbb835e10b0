object MainForm: TControlsForm
  Left = 0
  Top = 0
  Caption = 'Controls'
  ClientHeight = 240
  ClientWidth = 320
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object NameEdit: TEdit
    Left = 8
    Top = 8
    Width = 200
    Height = 21
    MaxLength = 40
    TabOrder = 0
    Text = 'Ada'
  end
  object AgreeCheck: TCheckBox
    Left = 8
    Top = 36
    Width = 200
    Height = 17
    Caption = '&Agree'
    Checkd = True
    State = cbChecked
    TabOrder = 1
    OnClick = AgreeCheckClick
  end
  object SizeGroup: TRadioGroup
    Left = 8
    Top = 60
    Width = 200
    Height = 80
    Caption = 'Size'
    Columns = 2
    ItemIndex = 1
    Items.Strings = (
      'Small'
      'Medium'
      'Large')
    TabOrder = 2
  end
  object ColourCombo: TComboBox
    Left = 8
    Top = 148
    Width = 145
    Height = 21
    Style = csDropDownList
    ItemIndex = 0
    TabOrder = 3
    Items.Strings = (
      'Red'
      'Green')
  end
  object OkButton: TBitBtn
    Left = 8
    Top = 180
    Width = 75
    Height = 25
    TabOrder = 4
    Kind = bkOK
  end
  object BoundEdit: TDBEdit
    Left = 100
    Top = 180
    Width = 121
    Height = 21
    DataField = 'NAME'
    DataSource = Orders
    TabOrder = 5
  end
end
