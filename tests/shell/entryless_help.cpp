// A library of the right kind without the HtmlHelpA entry.
extern "C" int NotHtmlHelp() { return 0; }
