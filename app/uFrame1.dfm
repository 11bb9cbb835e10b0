object Frame1: TFrame1
  Left = 0
  Top = 0
  Width = 320
  Height = 240
  Align = alClient
  AutoScroll = True
  TabOrder = 0
  TabStop = True
  object Button1: TButton
    Left = 263
    Top = 231
    Width = 75
    Height = 25
    Caption = 'Button1'
    TabOrder = 0
  end
  object Memo1: TMemo
    Left = 24
    Top = 207
    Width = 217
    Height = 193
    ImeName = 'Microsoft Office IME 2007'
    Lines.Strings = (
      'Frame1')
    TabOrder = 1
  end
end
