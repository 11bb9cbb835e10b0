object Form: TForm
  PixelsPerInch = 96
  ClientWidth = 300
  ClientHeight = 200
  OldCreateOrder = True
  TextHeight = 13
  object Panel1: TPanel
    object Button1: TButton
      object Inner: TPanel
      end
    end
  end
  object Gadget1: TGadget
  end
  object panel1: TPanel
  end
  object Memo1: TMemo
    Font.Charset = 300
    TabOrder = 32768
    Lines.Strings = (
      1)
  end
  inherited Panel1: TPanel
  end
end
