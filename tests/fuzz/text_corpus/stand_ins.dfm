object Viewed: TForm
  Left = 0
  Top = 0
  Width = 640
  Height = 480
  Position = poScreenCenter
  Color = clNoSuchColour
  object Pages: TPageControl
    Left = 8
    Top = 8
    Width = 600
    Height = 400
    Align = alClient
    object Page1: TTabSheet
      Caption = 'First'
      object Group: TGroupBox
        Left = 2147483647
        Top = -2147483648
        Width = 2147483647
        Height = 2147483647
        Caption = 'Far out'
        object Inside: TEdit
          Left = -5
          Top = -5
          Width = 100000
          Height = 100000
          Align = alRight
          Text = 'typed'
        end
      end
      object Panel1: TPanel
        Width = 10
        Align = alBottom
        object Label1: TLabel
          Width = 30
          Caption = 'in a panel'
        end
      end
    end
  end
  inline Frame1: TSomeFrame
    Width = 200
    Height = 100
    inherited Button1: TButton
      Caption = 'Go'
    end
  end
  object Query1: TQuery
    Left = 40
    Top = 24
    object Query1Name: TStringField
      FieldName = 'NAME'
    end
  end
  object Label1: TLabel
    Width = 1
  end
end
