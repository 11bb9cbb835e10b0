inherited FewForm: TFewForm
  Caption = 'Few'
  inherited OkButton: TButton
    Caption = 'Fine'
  end
end
