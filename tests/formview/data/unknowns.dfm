object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Unknowns'
  ClientHeight = 120
  ClientWidth = 200
  Color = clNoSuchColour
  PixelsPerInch = 96
  Floating = poScreenCenter
  TextHeight = 13
  object Label1: TBadge
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    Caption = 'Name:'
  end
  object DataSource1: TDataSource
    Left = 100
    Top = 40
  end
  object Label2: TBadge
    Left = 8
    Top = 30
    Width = 60
    Height = 13
    Caption = 'Place:'
  end
end
