object MainForm: TControlsForm
  Left = 0
  Top = 0
  Caption = 'Controls'
  ClientHeight = 480
  ClientWidth = 640
  Menu = MainMenu1
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object NameLabel: TLabel
    Left = 8
    Top = 40
    Width = 31
    Height = 13
    Caption = '&Name'
    FocusControl = NameEdit
  end
  object Rule: TBevel
    Left = 8
    Top = 240
    Width = 300
    Height = 2
    Shape = bsTopLine
  end
  object Dot: TShape
    Left = 216
    Top = 36
    Width = 24
    Height = 24
    Brush.Color = clRed
    Shape = stCircle
  end
  object Logo: TImage
    Left = 248
    Top = 36
    Width = 16
    Height = 8
    Picture.Data = {
      07544269746D61704E000000424D4E0000000000000036000000280000000400
      000002000000010018000000000018000000130B0000130B0000000000000000
      0000FF0000FF000000FFFF00FFFFFF0000FF000000FFFF00FFFF}
    Stretch = True
  end
  object Sketch: TPaintBox
    Left = 272
    Top = 36
    Width = 40
    Height = 24
  end
  object BoldButton: TSpeedButton
    Left = 216
    Top = 68
    Width = 23
    Height = 22
    AllowAllUp = True
    GroupIndex = 1
    Down = True
    Glyph.Data = {
      F6000000424DF600000000000000360000002800000008000000080000000100
      180000000000C0000000130B0000130B00000000000000000000FF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FF000000000000000000000000FF00FFFF
      00FFFF00FFFF00FF000000000000000000000000FF00FFFF00FFFF00FFFF00FF
      000000000000000000000000FF00FFFF00FFFF00FFFF00FF0000000000000000
      00000000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF}
  end
  object Tools: TToolBar
    Left = 0
    Top = 0
    Width = 640
    Height = 29
    ButtonWidth = 50
    ShowCaptions = True
    TabOrder = 0
    object NewButton: TToolButton
      Left = 0
      Top = 0
      Caption = 'New'
    end
    object ToolSeparator: TToolButton
      Left = 50
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object OpenButton: TToolButton
      Left = 58
      Top = 0
      Caption = 'Open'
    end
  end
  object NameEdit: TEdit
    Left = 48
    Top = 36
    Width = 160
    Height = 21
    MaxLength = 40
    PopupMenu = EditPopup
    TabOrder = 1
    Text = 'Ada'
  end
  object AgreeCheck: TCheckBox
    Left = 8
    Top = 64
    Width = 200
    Height = 17
    Caption = '&Agree'
    Checked = True
    State = cbChecked
    TabOrder = 2
    OnClick = AgreeCheckClick
  end
  object SizeGroup: TRadioGroup
    Left = 8
    Top = 88
    Width = 200
    Height = 80
    Caption = 'Size'
    Columns = 2
    ItemIndex = 1
    Items.Strings = (
      'Small'
      'Medium'
      'Large')
    TabOrder = 3
  end
  object ColourCombo: TComboBox
    Left = 8
    Top = 176
    Width = 145
    Height = 21
    Style = csDropDownList
    ItemIndex = 0
    TabOrder = 4
    Items.Strings = (
      'Red'
      'Green')
  end
  object OkButton: TBitBtn
    Left = 8
    Top = 208
    Width = 75
    Height = 25
    TabOrder = 5
    Kind = bkOK
  end
  object BoundEdit: TDBEdit
    Left = 100
    Top = 208
    Width = 121
    Height = 21
    DataField = 'NAME'
    DataSource = Orders
    TabOrder = 6
  end
  object Pages: TPageControl
    Left = 320
    Top = 36
    Width = 312
    Height = 200
    ActivePage = DetailsPage
    TabOrder = 7
    object GeneralPage: TTabSheet
      Caption = 'General'
      object Progress: TProgressBar
        Left = 8
        Top = 8
        Width = 150
        Height = 16
        Position = 40
        TabOrder = 0
      end
      object Track: TTrackBar
        Left = 8
        Top = 32
        Width = 150
        Height = 45
        Max = 20
        Position = 5
        TabOrder = 1
      end
    end
    object DetailsPage: TTabSheet
      Caption = 'Details'
      object CountEdit: TEdit
        Left = 8
        Top = 8
        Width = 60
        Height = 21
        TabOrder = 0
        Text = '3'
      end
      object CountUpDown: TUpDown
        Left = 68
        Top = 8
        Width = 16
        Height = 21
        Associate = CountEdit
        Max = 10
        Position = 3
        TabOrder = 1
      end
      object WhenPicker: TDateTimePicker
        Left = 8
        Top = 40
        Width = 120
        Height = 21
        Date = 45000.000000000000000000
        Time = 45000.500000000000000000
        TabOrder = 2
      end
    end
  end
  object Cells: TStringGrid
    Left = 8
    Top = 248
    Width = 200
    Height = 100
    ColCount = 3
    DefaultColWidth = 50
    DefaultRowHeight = 20
    RowCount = 4
    TabOrder = 8
  end
  object Drawn: TDrawGrid
    Left = 216
    Top = 248
    Width = 96
    Height = 100
    ColCount = 2
    FixedCols = 0
    FixedRows = 0
    RowCount = 2
    TabOrder = 9
  end
  object Files: TListView
    Left = 320
    Top = 244
    Width = 150
    Height = 104
    Columns = <
      item
        Caption = 'Name'
        Width = 100
      end
      item
        Caption = 'Size'
      end>
    TabOrder = 10
    ViewStyle = vsReport
  end
  object Outline: TTreeView
    Left = 480
    Top = 244
    Width = 152
    Height = 104
    Indent = 19
    TabOrder = 11
  end
  object OrderGrid: TDBGrid
    Left = 8
    Top = 356
    Width = 300
    Height = 90
    Columns = <
      item
        Expanded = False
        FieldName = 'NAME'
        Title.Caption = 'Name'
        Visible = True
      end>
    TabOrder = 12
  end
  object Navigator: TDBNavigator
    Left = 320
    Top = 356
    Width = 240
    Height = 25
    TabOrder = 13
  end
  object Status: TStatusBar
    Left = 0
    Top = 461
    Width = 640
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 100
      end
      item
        Text = 'Line 1'
      end>
  end
  object MainMenu1: TMainMenu
    Left = 584
    Top = 392
    object FileMenu: TMenuItem
      Caption = '&File'
      object OpenItem: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
        OnClick = OpenItemClick
      end
      object FileSeparator: TMenuItem
        Caption = '-'
      end
      object ExitItem: TMenuItem
        Caption = 'E&xit'
      end
    end
    object ViewMenu: TMenuItem
      Caption = '&View'
      object StatusBarItem: TMenuItem
        Caption = '&Status bar'
        Checked = True
      end
    end
  end
  object EditPopup: TPopupMenu
    Left = 616
    Top = 392
    object CopyItem: TMenuItem
      Caption = '&Copy'
    end
  end
end
