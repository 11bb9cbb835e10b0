object DecoyForm: TDecoyForm
  Left = 0
  Top = 0
  Caption = 'Decoy'
  ClientHeight = 100
  ClientWidth = 160
  PixelsPerInch = 96
  TextHeight = 13
  object Header: TPanel
    Left = 0
    Top = 0
    Width = 160
    Height = 30
    Align = alTop
  end
  object OkButton: TButton
    Left = 8
    Top = 60
    Width = 75
    Height = 25
    Caption = 'OK'
  end
  object DecoyImages: TImageList
    Left = 120
    Top = 8
  end
end
