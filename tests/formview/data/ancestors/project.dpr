program Project;

uses
  Forms,
  Base in 'base.pas' {BaseForm},
  Child in 'forms\child.pas' {ChildForm};

begin
  Application.Initialize;
  Application.Run;
end.
