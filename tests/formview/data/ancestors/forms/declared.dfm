inherited DeclaredForm: TDeclaredForm
  Caption = 'Declared'
end
