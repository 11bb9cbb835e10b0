object Frame1: TFrame2
  Left = 0
  Top = 0
  Width = 320
  Height = 240
  Align = alClient
  AutoScroll = True
  TabOrder = 0
  TabStop = True
  object Button1: TButton
    Left = 285
    Top = 72
    Width = 75
    Height = 25
    Caption = 'Button1'
    TabOrder = 0
  end
  object Memo1: TMemo
    Left = 159
    Top = 143
    Width = 217
    Height = 193
    ImeName = 'Microsoft Office IME 2007'
    Lines.Strings = (
      'Frame2')
    TabOrder = 1
  end
end
