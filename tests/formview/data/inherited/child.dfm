inherited ChildForm: TChildForm
  Caption = 'Child'
  inherited Header: TPanel
    inherited title: TLabel
      Caption = 'Changed by the child'
    end
  end
  object Extra: TCheckBox
    Left = 90
    Top = 60
    Width = 60
    Height = 17
    Caption = 'Extra'
  end
end
