object BaseForm: TBaseForm
  Left = 0
  Top = 0
  Caption = 'Base'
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
    object Title: TLabel
      Left = 4
      Top = 4
      Width = 80
      Height = 13
      Caption = 'From the base'
    end
  end
  object OkButton: TButton
    Left = 8
    Top = 60
    Width = 75
    Height = 25
    Caption = 'OK'
  end
end
