unit Declared;

interface

uses Base;

type
  TDeclaredForm = class(TBaseForm)
  end;

implementation

{$R *.dfm}

end.
