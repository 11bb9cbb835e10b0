inherited BareForm: TBareForm
  Caption = 'Bare'
end
