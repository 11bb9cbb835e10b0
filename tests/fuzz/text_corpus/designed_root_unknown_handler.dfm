object SandboxForm: TSandboxForm
  Left = 0
  Top = 0
  Caption = 'Designed'
  ClientHeight = 120
  ClientWidth = 200
  OnCreate = FormCreate
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Button1'
    OnClick = ButtonClick
  end
  object Panel1: TPanel
    Left = 8
    Top = 40
    Width = 120
    Height = 60
    OnClick = PanelClick
  end
end
