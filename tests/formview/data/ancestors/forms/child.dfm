inherited ChildForm: TChildForm
  Caption = 'Child'
  inherited Header: TPanel
    inherited Title: TLabel
      Caption = 'Changed by the child'
    end
  end
end
