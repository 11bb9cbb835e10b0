object Frame1: TFrame1
  Left = 0
  Top = 0
  Width = 150
  Height = 90
  TabOrder = 0
  object Button1: TButton
    Left = 10
    Top = 10
    Width = 75
    Height = 25
    Caption = 'Button1'
    TabOrder = 0
  end
end
