object Frame3: TFrame
  Left = 0
  Top = 0
  Width = 331
  Height = 272
  Align = alClient
  AutoScroll = True
  TabOrder = 0
  TabStop = True
  object Button1: TButton
    Left = 280
    Top = 189
    Width = 75
    Height = 25
    Caption = 'Button1'
    TabOrder = 0
  end
  object Memo1: TMemo
    Left = -46
    Top = 191
    Width = 217
    Height = 193
    ImeName = 'Microsoft Office IME 2007'
    Lines.Strings = (
      'Frame3')
    TabOrder = 1
  end
end
