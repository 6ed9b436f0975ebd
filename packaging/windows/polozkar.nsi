; The setup program of polozkar for 64-bit Windows, built by scripts/pack-windows.sh with
; Debian's makensis from the files staged for the zip:
;   makensis -INPUTCHARSET UTF8 -DRELEASE=release.nsh -DFILES=DIR -DOUTFILE=EXE polozkar.nsi
; RELEASE (made by CMake) defines PRODUCT_NAME, PUBLISHER, VERSION and ICON; FILES holds
; install-files.nsh and uninstall-files.nsh, the staged files as File and Delete lines.
;
; A per-user install without administrator rights: the program folder holds the user's own
; files (list.txt, the pick lists, Tabulky), so it lies in the user's local programs folder.
; The uninstaller removes the program's files only; what the user made stays, and it says so.

Unicode true
Target amd64-unicode
!include "${RELEASE}"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\polozkar"
!define TABLE_CLASS "Polozkar.Tabulka"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"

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
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\polozkar.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "Czech"

Section "Program ${PRODUCT_NAME}" SecProgram
  SectionIn RO
  ; A second install over the first replaces the program's files and nothing else.
  !include "${FILES}/install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\polozkar.exe" "" "$INSTDIR\polozkar.exe" 0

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
  WriteRegStr HKCU "Software\Classes\${TABLE_CLASS}\DefaultIcon" "" "$INSTDIR\polozkar.exe,0"
  WriteRegStr HKCU "Software\Classes\${TABLE_CLASS}\shell\open\command" "" \
    '"$INSTDIR\polozkar.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\.tab" "" "${TABLE_CLASS}"
  WriteRegStr HKCU "Software\Classes\.tab\OpenWithProgids" "${TABLE_CLASS}" ""
  ; SHCNE_ASSOCCHANGED: Explorer shows the new association at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT}"
  !include "${FILES}/uninstall-files.nsh"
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
