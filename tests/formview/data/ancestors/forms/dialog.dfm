object DialogForm: TDialogForm
  Left = 0
  Top = 0
  Caption = 'Dialog'
  ClientHeight = 60
  ClientWidth = 100
  PixelsPerInch = 96
  TextHeight = 13
  object OkButton: TButton
    Left = 8
    Top = 20
    Width = 75
    Height = 25
    Caption = 'OK'
  end
end
