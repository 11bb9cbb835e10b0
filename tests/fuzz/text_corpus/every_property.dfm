object Frame: TFrame
  Width = 2147483647
  Height = -2147483648
  AutoScroll = True
  Color = clWindow
  ParentColor = False
  ParentFont = False
  Font.Charset = OEM_CHARSET
  Font.Color = 16711680
  Font.Height = -2147483648
  Font.Size = 2147483647
  Font.Style = [fsBold, fsItalic, fsUnderline, fsStrikeOut]
  Font.Name = 'Tahoma'
  Enabled = True
  Visible = True
  object Panel1: TPanel
    Left = 2147483647
    Top = -2147483648
    Width = 10
    Height = 2147483647
    Align = alBottom
    BevelOuter = bvRaised
    BevelInner = bvLowered
    BevelWidth = 2147483647
    BorderWidth = 2147483647
    Caption = 'P'
    TabOrder = 32767
    TabStop = False
    object Inner: TPanel
      Align = alRight
      Width = -2147483648
      object Button1: TButton
        Align = alClient
        Caption = 'B'
        TabOrder = -1
      end
    end
  end
  object Memo1: TMemo
    Align = alLeft
    ScrollBars = ssBoth
    WordWrap = False
    ReadOnly = True
    WantReturns = False
    WantTabs = True
    ImeName = ''
    Lines.Strings = (
      'one'
      'two')
  end
  object Memo2: TMemo
    Align = alTop
    Height = 2147483647
  end
  object Memo3: TMemo
    Align = alRight
  end
end
