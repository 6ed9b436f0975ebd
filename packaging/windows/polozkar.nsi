; The setup program of polozkar for 64-bit Windows, built by scripts/pack-windows.sh with
; Debian's makensis from the files staged for the zip:
;   makensis -INPUTCHARSET UTF8 -DRELEASE=release.nsh -DFILES=DIR -DOUTFILE=EXE polozkar.nsi
; RELEASE (made by CMake) defines PRODUCT_NAME, PUBLISHER, VERSION, DESCRIPTION and ICON; FILES
; holds install-files.nsh and uninstall-files.nsh, the staged files as File and Delete lines,
; and licence.txt, the text of the licence page.
;
; A per-user install without administrator rights: the program folder holds the user's own
; files (list.txt, the pick lists, Tabulky), so it lies in the user's local programs folder.
; The uninstaller removes the program's files only; what the user made stays, and it says so.
;
; Neither replaces nor removes the files of a program that runs: the program holds a named
; mutex for its whole run, named after its folder (src/app/win32/running_mark.cpp), and the
; setup and the uninstaller ask to close it first. A silent run cannot ask: it ends with exit
; code 2 and changes nothing.

Unicode true
Target amd64-unicode
!include "${RELEASE}"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\polozkar"
!define TABLE_CLASS "Polozkar.Tabulka"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"
; Icon 1 of polozkar.exe: the table files' own.
!define TABLE_ICON "$INSTDIR\polozkar.exe,1"

Var InstalledVersion
Var WelcomeInstalled

Name "${PRODUCT_NAME} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\polozkar"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true
BrandingText "${PRODUCT_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1029 "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=1029 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1029 "FileDescription" "Instalace programu ${PRODUCT_NAME}"
VIAddVersionKey /LANG=1029 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "LegalCopyright" "© ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_WELCOMEPAGE_TEXT "Tento průvodce vás provede instalací programu $(^NameDA).$WelcomeInstalled$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Podmínky použití programu a upozornění knihoven jiných autorů."
!insertmacro MUI_PAGE_LICENSE "${FILES}/licence.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\polozkar.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "Czech"

; $R0: the name of the mark the program in $INSTDIR holds while it runs, as runningMarkName
; makes it: the folder's long path in lower case, slashes for backslashes, no trailing one.
; WHAT: what Cancel ends, in the question.
!macro RUNNING_FUNCTIONS un WHAT
Function ${un}RunningMarkName
  Push $0
  Push $1
  Push $2
  StrCpy $R0 "$INSTDIR"
  System::Call 'kernel32::GetLongPathNameW(w R0, w .r0, i ${NSIS_MAX_STRLEN}) i .r1'
  ${If} $1 > 0
  ${AndIf} $1 < ${NSIS_MAX_STRLEN}
    StrCpy $R0 $0
  ${EndIf}
  System::Call 'user32::CharLowerW(w R0 R0)'
  StrCpy $0 ""
  StrCpy $1 0
  ${Do}
    StrCpy $2 $R0 1 $1
    ${IfThen} $2 == "" ${|} ${ExitDo} ${|}
    ${IfThen} $2 == "\" ${|} StrCpy $2 "/" ${|}
    StrCpy $0 "$0$2"
    IntOp $1 $1 + 1
  ${Loop}
  ${Do}
    StrCpy $2 $0 1 -1
    ${IfThen} $2 != "/" ${|} ${ExitDo} ${|}
    StrCpy $0 $0 -1
  ${Loop}
  StrCpy $R0 "Local\Polozkar $0"
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Asks to close the program of $INSTDIR while it runs (Retry looks again). $R1 is "closed" when
; it does not run, "cancel" when the user (or a silent run, which cannot ask) gives up.
Function ${un}AskToCloseProgram
  Push $R0
  Push $0
  Call ${un}RunningMarkName
  StrCpy $R1 "closed"
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w R0) p .r0'
    ${IfThen} $0 = 0 ${|} ${ExitDo} ${|}
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Program ${PRODUCT_NAME} ze složky$\r$\n$INSTDIR$\r$\nje spuštěný. Uložte v něm svou práci, zavřete jej a zkuste to znovu.$\r$\n$\r$\nStorno ukončí ${WHAT} beze změny." \
      /SD IDCANCEL IDRETRY retry
    StrCpy $R1 "cancel"
    ${ExitDo}
    retry:
  ${Loop}
  Pop $0
  Pop $R0
FunctionEnd
!macroend
!insertmacro RUNNING_FUNCTIONS "" "instalaci"
!insertmacro RUNNING_FUNCTIONS "un." "odinstalaci"

Function .onInit
  ReadRegStr $InstalledVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $InstalledVersion != ""
    StrCpy $WelcomeInstalled "$\r$\n$\r$\nNainstalovaná verze: $InstalledVersion. Instalace ji nahradí verzí ${VERSION}; vaše soubory (list.txt, výběrové seznamy, tabulky) zůstanou."
  ${EndIf}
  Call AskToCloseProgram
  ${If} $R1 == "cancel"
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Section "Program ${PRODUCT_NAME}" SecProgram
  SectionIn RO
  ; The folder may be another than .onInit saw.
  Call AskToCloseProgram
  ${If} $R1 == "cancel"
    DetailPrint "Program ve složce $INSTDIR je spuštěný: nic se nezměnilo."
    SetErrorLevel 2
    Abort
  ${EndIf}
  ${If} $InstalledVersion != ""
    DetailPrint "Nahrazuje se verze $InstalledVersion."
  ${EndIf}
  ; A second install over the first replaces the program's files and nothing else.
  !include "${FILES}/install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\polozkar.exe" "" "$INSTDIR\polozkar.exe" 0 \
    SW_SHOWNORMAL "" "${DESCRIPTION}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\polozkar.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Otevírat soubory tabulek (.tab) tímto programem" SecTables
  WriteRegStr HKCU "Software\Classes\${TABLE_CLASS}" "" "Tabulka kusovníku"
  WriteRegStr HKCU "Software\Classes\${TABLE_CLASS}\DefaultIcon" "" "${TABLE_ICON}"
  WriteRegStr HKCU "Software\Classes\${TABLE_CLASS}\shell\open\command" "" \
    '"$INSTDIR\polozkar.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\.tab\OpenWithProgids" "${TABLE_CLASS}" ""
  ; Another program's association stays the default (the user's own or the machine's: HKCR
  ; merges both on Windows); this one is offered beside it in "Otevřít v programu".
  ReadRegStr $0 HKCU "Software\Classes\.tab" ""
  ReadRegStr $1 HKCR ".tab" ""
  ${If} $0 == ""
  ${OrIf} $0 == "${TABLE_CLASS}"
    ${If} $1 == ""
    ${OrIf} $1 == "${TABLE_CLASS}"
      WriteRegStr HKCU "Software\Classes\.tab" "" "${TABLE_CLASS}"
    ${EndIf}
  ${EndIf}
  ; SHCNE_ASSOCCHANGED: Explorer shows the new association at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Function un.onInit
  Call un.AskToCloseProgram
  ${If} $R1 == "cancel"
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.AskToCloseProgram
  ${If} $R1 == "cancel"
    DetailPrint "Program ve složce $INSTDIR je spuštěný: nic se neodebralo."
    SetErrorLevel 2
    Abort
  ${EndIf}
  ; $R2: a program file that stays (another program holds it open). Then the program stays
  ; installed, with its shortcut, association and uninstall entry, for a second uninstall.
  StrCpy $R2 ""
  !include "${FILES}/uninstall-files.nsh"
  ${If} $R2 != ""
    DetailPrint "Soubor $R2 nelze odstranit."
    MessageBox MB_OK|MB_ICONSTOP "Program se nepodařilo odebrat: soubor$\r$\n$R2$\r$\nje otevřený v jiném programu. Zavřete jej a spusťte odinstalaci znovu." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Classes\${TABLE_CLASS}"
  DeleteRegValue HKCU "Software\Classes\.tab\OpenWithProgids" "${TABLE_CLASS}"
  ReadRegStr $0 HKCU "Software\Classes\.tab" ""
  ${If} $0 == "${TABLE_CLASS}"
    DeleteRegValue HKCU "Software\Classes\.tab" ""
  ${EndIf}
  DeleteRegKey /ifempty HKCU "Software\Classes\.tab\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\.tab"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; What is left is the user's: the last list, the pick lists, the tables, their backups.
  ${If} ${FileExists} "$INSTDIR\*.*"
    DetailPrint "Vaše soubory zůstaly ve složce $INSTDIR."
    MessageBox MB_OK|MB_ICONINFORMATION "Program byl odebrán. Vaše soubory zůstaly ve složce$\r$\n$INSTDIR$\r$\n(poslední seznam list.txt, výběrové seznamy *.txt, tabulky ve složce Tabulky a jejich zálohy).$\r$\nPokud je už nepotřebujete, smažte je sami." /SD IDOK
  ${EndIf}
SectionEnd
