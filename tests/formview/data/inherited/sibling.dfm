inherited SiblingForm: TSiblingForm
  Caption = 'Sibling'
  inherited Header: TPanel
    inherited Title: TLabel
      Caption = 'Changed by the sibling'
    end
  end
  object SiblingTimer: TTimer
    Left = 120
    Top = 8
  end
end
