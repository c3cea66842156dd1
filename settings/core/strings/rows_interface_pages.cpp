// Texts of the interface and data-format setting pages and of the trigger
// page.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Rows are grouped by page, not by id. Keep the %s count equal in both languages: 11868 needs two
// arguments, one for each time the scanner sounds. In 11246 and 11247 the %s takes hex digits
// without the suffix, so "80" would read "80h to FDh". Rows 11186 and 10993 are two halves of one
// sentence, and the English first half ends in a blank that separates them. Some texts quote
// captions held in other rows, as 11868 does with 11184 and 11858, so reword them together. Pairs
// such as 10266 and 11665 share their wording under separate ids.
constexpr plat::StringEntry kRows[] = {
    // RS-232C interface.
    {10140, "Communication Control", "通信制御"},
    {10151, "RTS is on whenever the reader is ready to communicate.",
     "スキャナが通信可能な間、RTSをオンにします。"},
    {10152, "RTS is on only while the reader sends data.",
     "スキャナがデータを送信している間だけRTSをオンにします。"},
    {11575, "Re-Connection Function", "再接続機能"},
    {11576, "Reconnect", "再接続"},
    {11770, "CTS signal monitoring time", "CTS信号監視時間"},
    {11771, "ACK/NAK response confirmation time", "ACK/NAK応答確認時間"},
    // Communications adapter: setup sheet, RS-232C page and what the
    // adapters cannot carry.
    {11184, "Perform UO42/UO41 settings", "UO42/UO41の設定を行う"},
    {11858, "Perform UO52 settings", "UO52の設定を行う"},
    {11868,
     "To set up the communications adapter (UO), click \"Perform UO42/UO41 settings\" or "
     "\"Perform UO52 settings\" to show its setting items. After updating the settings data to "
     "the scanner, set the UO as follows.\n"
     " (1) If Bluetooth wireless communication is established,\n"
     "       hold the trigger down for approximately 5 seconds to interrupt the wireless "
     "connection.\n"
     " (2) Hold down the UO \"SETUP\" button to allow settings to be made.\n"
     "       UO: LED changes to flashing orange.\n"
     " (3) Read the barcode on the reverse side of the UO.\n"
     "       Scanner: The %s will sound three times.\n"
     "       UO: Please wait until the LED lights up green.\n"
     " (4) Push the trigger switch to connect to the UO.\n"
     "       Scanner: The %s will sound twice.\n"
     "       UO: Connection is complete when the blue LED lights up.",
     "通信アダプタ(UO)を設定するには、「UO42/UO41の設定を行う」または「UO52の設定を行う」を"
     "クリックして設定項目を表示します。設定データをスキャナに更新した後、次の手順でUOを設定して"
     "ください。\n"
     " (1) Bluetooth無線通信が確立している場合は、\n"
     "       トリガを約5秒間押し続けて無線接続を切断します。\n"
     " (2) UOの「SETUP」ボタンを押し続けて設定可能な状態にします。\n"
     "       UO：LEDがオレンジ色の点滅に変わります。\n"
     " (3) UOの裏面のバーコードを読み取ります。\n"
     "       スキャナ：%sが3回鳴ります。\n"
     "       UO：LEDが緑色に点灯するまでお待ちください。\n"
     " (4) トリガスイッチを押してUOに接続します。\n"
     "       スキャナ：%sが2回鳴ります。\n"
     "       UO：青色LEDが点灯すると接続完了です。"},
    {11857, "Parity none and data bit 7bit combination is not supported.",
     "パリティなしとデータビット7ビットの組み合わせはサポートされていません。"},
    {11859, "RS-232C parity none and data bit 7bit combination is not supported by UO52.",
     "UO52はRS-232Cのパリティなしとデータビット7ビットの組み合わせをサポートしていません。"},
    {11860,
     "Header/terminator replacement strings HOME and END are not supported by UO42 and UO41.",
     "UO42およびUO41はヘッダ/ターミネータの置換文字列HOMEとENDをサポートしていません。"},
    {11861, "USB keybord kanji mode is not supported by UO42 and UO41.",
     "UO42およびUO41はUSBキーボードの漢字モードをサポートしていません。"},
    {11862, "Data bit is changed to 8bit.", "データビットを8ビットに変更します。"},
    {11863, "Header/terminator is set to default.", "ヘッダ/ターミネータをデフォルトに戻します。"},
    {11864, "Setting is disabled.", "この設定は無効です。"},
    // USB keyboard.
    {10067,
     "Only a skilled and knowledgeable technician can use this setting.\nFailure to do so could "
     "result in some abnormality in the system.",
     "この設定は、知識のある技術者のみが使用してください。\n誤った設定はシステムの異常の原因と"
     "なることがあります。"},
    {10157, "Connection type", "接続形態"},
    {10159, "Host's NUM LOCK Status", "ホストのNUM LOCK状態"},
    {10160, "Scan code set", "スキャンコードセット"},
    {10161, "Code page", "コードページ"},
    {10163, "Keyboard condition", "キーボード状態"},
    {10164, "Specific Settings", "詳細設定"},
    {10174, "With a Keyboard", "キーボードあり"},
    {10175, "With a numeric keypad", "テンキーあり"},
    {10176, "Without a keyboard", "キーボードなし"},
    {10177, "A keyboard is connected in line with the reader.",
     "スキャナとホストの間にキーボードを接続します。"},
    {10178, "A numeric keypad is connected in line with the reader.",
     "スキャナとホストの間にテンキーを接続します。"},
    {10179, "No keyboard is connected; the reader stands in for it.",
     "キーボードを接続しません。スキャナがキーボードの代わりになります。"},
    {10182, "Choose this when CAPS LOCK of the host is on.",
     "ホストのCAPS LOCKがオンのときに選択します。"},
    {10183, "Num Lock ON", "Num Lock オン"},
    {10184, "Num Lock OFF", "Num Lock オフ"},
    {10185, "Choose this when NUM LOCK of the host is on.",
     "ホストのNUM LOCKがオンのときに選択します。"},
    {10206, "The interval between two keys the reader sends.",
     "スキャナが送信するキーとキーの間隔です。"},
    {10395, "Remote Wake-Up", "リモートウェイクアップ"},
    {10402, "Choose this when CAPS LOCK of the host is off.",
     "ホストのCAPS LOCKがオフのときに選択します。"},
    {10405, "Choose this when NUM LOCK of the host is off.",
     "ホストのNUM LOCKがオフのときに選択します。"},
    {11202, "Special keys (code %s and above) are sent as the keys they name, not as characters.",
     "特殊キー（コード%s以降）を文字ではなくキーとして送信します。"},
    {11203, "The reader follows the CAPS LOCK state chosen below.",
     "下で選択したCAPS LOCK状態に合わせて送信します。"},
    {11204, "The reader detects the CAPS LOCK state of the host itself.",
     "ホストのCAPS LOCK状態をスキャナが自動で判別します。"},
    {11239, "The data is sent as it is read.", "読み取ったデータをそのまま送信します。"},
    {11240, "Each byte of the data is sent as two hexadecimal characters.",
     "データの各バイトを2桁の16進文字で送信します。"},
    {11241, "Kanji in the data are sent through the host's kanji input.",
     "データ中の漢字をホストの漢字入力で送信します。"},
    // Bluetooth keyboard and the adapter's Bluetooth side.
    {11113,
     "<Clear the transfer buffer when the Bluetooth link is broken>\r\nThere is an option "
     "specifying whether a break in the Bluetooth link during a data transfer automatically "
     "clears the transfer buffer. Leaving it disabled, the default setting, resumes data output "
     "when the Bluetooth link is restored.",
     "<Bluetoothリンク切断時に送信バッファをクリアする>\r\nデータ送信中にBluetoothリンクが切断"
     "されたとき、送信バッファを自動でクリアするかどうかを指定します。無効（初期設定）のままに"
     "すると、Bluetoothリンクが回復したときにデータの出力を再開します。"},
    {11118, "Reception of split packets", "分割パケットの受信"},
    {11119, "Clear the transfer buffer when the Bluetooth link is broken",
     "Bluetoothリンク切断時に送信バッファをクリアする"},
    {11120, "Communicates with LM/RV/JN series", "LM/RV/JNシリーズと通信する"},
    {11121,
     "<Reception of split packets>\r\nThe adapter joins data that reaches it in several packets "
     "before it sends the data on.",
     "<分割パケットの受信>\r\n複数のパケットに分かれて届いたデータを結合してから送信します。"},
    {11122,
     "<Communicates with LM/RV/JN series>\r\nChoose this when the adapter works with a reader "
     "of the LM/RV/JN series.",
     "<LM/RV/JNシリーズと通信する>\r\nLM/RV/JNシリーズのスキャナと組み合わせるときに選択します。"},
    {11704, "The interval between two packets of keys the reader sends.",
     "スキャナが送信するキーのパケット間隔です。"},
    {11772, "Data setting", "データ設定"},
    {11848,
     "The reading mode is forced to switch to the continuous reading mode 1 because of the "
     "inability to use the continuous mode 2 in the USB keyboard interface.",
     "USBキーボードインタフェースでは連続読み取りモード2を使用できないため、読み取りモードを"
     "連続読み取りモード1に変更しました。"},
    {11996,
     "When keyboard type is\r\nShift_JIS->UTF-16 or\r\nUTF-8->UTF-16,\r\nspecial key transfer "
     "mode disabled.",
     "キーボードタイプが\r\nShift_JIS->UTF-16または\r\nUTF-8->UTF-16のとき、\r\n特殊キー転送モード"
     "は無効になります。"},
    {11999,
     "The setting of restriction of QR code parameter menu cannot be enabled in USB-Keyboard "
     "mode. Disable the setting.",
     "USBキーボードモードではQRコードパラメータメニューの制限を有効にできません。設定を無効に"
     "します。"},
    // Bluetooth.
    {11753, "Communication protocol", "通信プロトコル"},
    {11244, "Security function", "セキュリティ機能"},
    {11760,
     "Change the Bluetooth settings. \r\nUncheck this if you want to keep the current "
     "communication settings.",
     "Bluetooth設定を変更します。\r\n現在の通信設定のままにする場合は、選択を解除してください。"},
    {11761, "Keeps the Bluetooth settings. \r\nChanges by the Quorell 2D become invalid.",
     "Bluetooth設定を保持します。\r\nQuorell 2Dによる変更は無効になります。"},
    // Beside the host of the Bluetooth keyboard of a model with a charger:
    // the block has one destination, which the charger's interfaces take.
    {19961,
     "The scanner keeps one destination: while an interface through the charger is the one "
     "chosen, it saves and sends the charger instead of this host.",
     "スキャナが保持する接続先は一つです。充電器経由のインタフェースを選んでいる間は、"
     "このホストではなく充電器を保存・送信します。"},
    {19972,
     "\"Do not change\" keeps the scanner's Bluetooth settings, and so the link. Settings read "
     "over Bluetooth come with this choice; \"Change\" shows them as read and sends them.",
     "「変更しない」はスキャナのBluetooth設定を保持し、接続を保ちます。Bluetoothで読み込んだ設定は"
     "この選択になります。「変更する」を選ぶと読み込んだ値を表示し、送信します。"},
    {11969,
     "When iAP is selected, the following settings are invalid.\r\n - Header / Terminator\r\n - "
     "Bcc",
     "iAPを選択すると、次の設定は無効になります。\r\n - ヘッダ / ターミネータ\r\n - BCC"},
    {11107, "<Non-acknowledge mode>\r\nThe read data is transmitted as it is.",
     "<無手順モード>\r\n読み取ったデータをそのまま送信します。"},
    {11108,
     "<ACK/NAK mode>\r\nThe read data is transmitted and the response from hosts (computer etc.) "
     "performs the processing after that.The response to a scanner is the following two "
     "kinds.\r\n - ACK:Normal end\r\n - NAK:Retransmission of message",
     "<ACK/NAKモード>\r\n読み取ったデータを送信し、ホスト（コンピュータ等）からの応答により以降の"
     "処理を行います。スキャナへの応答は次の2種類です。\r\n - ACK:正常終了\r\n - NAK:"
     "メッセージの再送"},
    {11109,
     "<Data Packaging mode (to host)>\r\nThe read data is packetized, it transmits and the "
     "response from hosts (computer etc.) performs the processing after that. In order to use "
     "this setup, it is necessary to prepare the application which analyzes the packet which "
     "received by the host side and returns a response to a scanner.\r\n - ACK:Normal end\r\n - "
     "NAK:Retransmission of message",
     "<データパケットモード (ホスト向け)>\r\n読み取ったデータをパケット化して送信し、ホスト"
     "（コンピュータ等）からの応答により以降の処理を行います。この設定を使用するには、ホスト側で"
     "受信したパケットを解析してスキャナに応答を返すアプリケーションが必要です。\r\n - ACK:正常"
     "終了\r\n - NAK:メッセージの再送"},
    {11110,
     "<Data Packaging mode (to UO)>\r\nThe read data is packetized and it is transmitted.\r\nWhen "
     "the packaging data transmitted from the scanner is analyzed by the communication adapter "
     "and it is able to receive normally, data is transmitted to hosts (computer etc.).This "
     "function can be used only when connecting with a communication adapter.",
     "<データパケットモード (UO向け)>\r\n読み取ったデータをパケット化して送信します。\r\n"
     "スキャナから送信されたパケットデータを通信アダプタが解析し、正常に受信できた場合に、ホスト"
     "（コンピュータ等）へデータを送信します。この機能は通信アダプタと接続する場合にのみ使用"
     "できます。"},
    {11496, "When scanner was connected to UO, Connected mode is Data Packing mode(to host).",
     "スキャナをUOに接続した場合、接続モードはデータパケットモード (ホスト向け) になります。"},
    {11191,
     "<Connect to the charger>\r\nSelect when the charger is the slave. When connecting to the "
     "charger, read the barcode on the reverse side of the charger.",
     "<充電器に接続>\r\n充電器をスレーブとする場合に選択します。充電器に接続するときは、充電器の"
     "裏面のバーコードを読み取ってください。"},
    {11252,
     "<PIN code>\r\nPairing is performed with a shared PIN code. Enter an alphanumeric "
     "character or a symbol of less than 8 digits.",
     "<PINコード>\r\n共通のPINコードでペアリングを行います。8桁以下の英数字または記号を入力して"
     "ください。"},
    {11866,
     "<PIN code>\r\nPairing is performed with a shared PIN code. Enter 1 to 8 letters or digits.",
     "<PINコード>\r\n共通のPINコードでペアリングを行います。1～8桁の英数字を入力してください。"},
    {11763,
     "<Fast transfer mode>\r\nThe reader sends its data to the host faster. Choose it only when "
     "the host receives every character at this speed.",
     "<高速転送モード>\r\nスキャナからホストへデータを高速に送信します。ホストがこの速度で"
     "すべての文字を受信できる場合にのみ選択してください。"},
    {11764,
     "<Virtual keyboard>\r\nThe reader shows or hides the on-screen keyboard of the iPhone or "
     "iPad.",
     "<仮想キーボード>\r\nスキャナからiPhoneまたはiPadの画面上のキーボードを表示または非表示"
     "にします。"},
    {11883,
     "<Press and hold a magic key>\r\nPressing and holding a magic key shows or hides the "
     "virtual keyboard.",
     "<マジックキー長押し>"
     "\r\nマジックキーを長押しすると仮想キーボードを表示または非表示にします。"},
    {11884,
     "<Press a trigger twice>\r\nPressing the trigger twice shows or hides the virtual keyboard.",
     "<トリガ2回押し>\r\nトリガを2回押すと仮想キーボードを表示または非表示にします。"},
    {11849,
     "<Data transmission interval>\r\nThe interval between two keys the reader sends to the host.",
     "<データ送信間隔>\r\nスキャナがホストへ送信するキーとキーの間隔です。"},
    {11817, "The Switching Auto sense mode of Auto stand mode goes into Auto.",
     "オートスタンドモードのオートセンス切替を自動にしました。"},
    {11467, "Data verification read mode change to Regular read mode.",
     "照合読み取りモードを通常読み取りモードに変更しました。"},
    {11245, "Only a skilled and knowledgeable technician can use this setting.",
     "この設定は、知識のある技術者のみが使用してください。"},
    // Communications adapter: USB keyboard.
    {11506, "The keyboard type becomes Japanese (106 keyboard).",
     "キーボードタイプが日本語(106キーボード)になります。"},
    {11507, "The kanji conversion is prohibited.", "漢字変換は禁止されます。"},
    {11856, "Kanji in the data are sent as they are, without the host's kanji input.",
     "データ中の漢字をホストの漢字入力を使わずにそのまま送信します。"},
    // Communications adapter: header and terminator conversion.
    {10989, "Search string", "検索文字列"},
    {10990, "Replace string", "置換文字列"},
    {10991, "Header conversion", "ヘッダ変換"},
    {10992, "Terminator conversion", "ターミネータ変換"},
    {11186, "Settings can be performed when the UO ", "UOのインタフェース設定が"},
    {10993, "interface setting is USB keyboard.", "USBキーボードのとき設定できます。"},
    {11210, "Please set to the character sequence before substitution.",
     "置換前の文字列を設定してください。"},
    {11246,
     "<Header conversion>\r\nThe adapter replaces the search character at the head of the data "
     "with the replace string.\r\nSearch string: 1 character, ASCII code from 00h to 7Fh\r\n"
     "Replace string: up to 4 characters, ASCII code from 00h to 7Fh and %sh to FDh",
     "<ヘッダ変換>\r\nデータ先頭の検索文字を置換文字列に置き換えます。\r\n"
     "検索文字列：1文字、ASCIIコード00h～7Fh\r\n"
     "置換文字列：4文字まで、ASCIIコード00h～7Fhおよび%sh～FDh"},
    {11247,
     "<Terminator conversion>\r\nThe adapter replaces the search character at the end of the "
     "data with the replace string.\r\nSearch string: 1 character, ASCII code from 00h to 7Fh\r\n"
     "Replace string: up to 4 characters, ASCII code from 00h to 7Fh and %sh to FDh",
     "<ターミネータ変換>\r\nデータ末尾の検索文字を置換文字列に置き換えます。\r\n"
     "検索文字列：1文字、ASCIIコード00h～7Fh\r\n"
     "置換文字列：4文字まで、ASCIIコード00h～7Fhおよび%sh～FDh"},
    // Message-layout strip.
    {10323, "Data transmission format", "データ送信フォーマット"},
    {10336, "Prefix", "プリフィックス"},
    {10337, "Number of digits", "桁数"},
    {10339, "Suffix", "サフィックス"},
    {10520, "BCC", "BCC"},
    // A string switched on with no character in it.
    {19990, "Select the prefix characters, or clear \"Prefix transmission\".",
     "プリフィックスの文字を選択するか、「プリフィックス送信」のチェックを外してください。"},
    {19991, "Select the suffix characters, or clear \"Suffix transmission\".",
     "サフィックスの文字を選択するか、「サフィックス送信」のチェックを外してください。"},
    {19992, "Select the header characters, or clear \"User-defined\".",
     "ヘッダの文字を選択するか、「ユーザー定義」のチェックを外してください。"},
    {19993, "Select the terminator characters, or clear \"User-defined\".",
     "ターミネータの文字を選択するか、「ユーザー定義」のチェックを外してください。"},
    // Code mark and digits.
    {10735, "Output mode", "出力モード"},
    {10573, "Note 1: Data without the header is not transmitted regardless of the setting.",
     "注1：ヘッダのないデータは、設定にかかわらず送信されません。"},
    {12184, "Note 2: Refer to the \"CODE ID MARK\" in the HELP.",
     "注2：ヘルプの「コードIDマーク」を参照してください。"},
    {12185, "Note 2", "注2"},
    // Header and terminator.
    {11201,
     "When set to terminator \"None\", \r\nthe terminator when data is received will be "
     "\"%s\".",
     "ターミネータを\"なし\"に設定すると、\r\nデータ受信時のターミネータは\"%s\"になります。"},
    {11222, "Terminator when receive data", "データ受信時のターミネータ"},
    // Trigger and reading mode.
    {10119, "Kestrow switch", "Kestrowスイッチ"},
    {10265, "Auto sense mode", "オートセンスモード"},
    {10266, "Reading starts when the %s is pressed and stops after a code is read.",
     "%sを押すと読み取りを開始し、コードを読み取ると終了します。"},
    {10268, "The reader reads while the %s is held down.", "%sを押している間、読み取ります。"},
    {10271, "The reader starts reading by itself when a code is held in front of it.",
     "コードをかざすと自動で読み取りを開始します。"},
    {10565, "Each press of the %s starts or stops reading.",
     "%sを押すたびに読み取りの開始と停止を切り替えます。"},
    {10566, "Reading goes on all the time; the %s is not needed.",
     "常に読み取りを続けます。%sは不要です。"},
    {10567, "Reading goes on all the time; the same code is read again after the %s is pressed.",
     "常に読み取りを続けます。%sを押すと同じコードを再び読み取ります。"},
    {10960, "sec", "秒"},
    {10984, "Auto link disconnection of Bluetooth disabled.",
     "Bluetoothの自動切断を無効にしました。"},
    {10985, "Auto power-off of scanner disabled.", "スキャナのオートパワーオフを無効にしました。"},
    {11273, "Auto sense mode response level", "オートセンスモード反応レベル"},
    {11350, "One-shot time", "ワンショット時間"},
    {11440,
     "The interface is chosen again each time the reader is switched on, by pressing the %s.",
     "電源投入時に%sを押すことで、インタフェースを切り替えます。"},
    {11490, "The Bluetooth link is cut or aborted by the reader's switch.",
     "スキャナのスイッチでBluetooth接続を切断または中止します。"},
    {11568, "The reader starts reading by itself when a code is held in front of it.",
     "コードをかざすと自動で読み取りを開始します。"},
    {11572, "Operation Hours", "稼働時間"},
    {11573, "Auto sense saves power; a longer operation time reacts more slowly.",
     "オートセンスの消費電力を抑えます。稼働時間が長いほど反応が遅くなります。"},
    {11578, "Reading goes on all the time.", "常に読み取りを続けます。"},
    {11579, "Reading goes on all the time; the same code is not read twice in a row.",
     "常に読み取りを続けます。同じコードは続けて読み取りません。"},
    {11643, "Auto stand time", "オートスタンド時間"},
    {11664, "On the stand the reader reads by itself; off the stand it reads with the %s.",
     "スタンドに置くと自動で読み取り、スタンドから外すと%sで読み取ります。"},
    {11665, "Reading starts when the %s is pressed and stops after a code is read.",
     "%sを押すと読み取りを開始し、コードを読み取ると終了します。"},
    {11666, "Each press of the %s reads once for a short time.",
     "%sを押すたびに短時間だけ読み取ります。"},
    {11678, "The reader reads while the %s is released and stops while it is held down.",
     "%sを離している間に読み取り、押している間は停止します。"},
    {11736, "The USB keyboard interface is chosen by itself when the %s is pressed at power-on.",
     "電源投入時に%sを押すと、USBキーボードインタフェースに自動で切り替えます。"},
    {11816, "On the stand, auto sense is switched on and off with the %s.",
     "スタンド上では、%sでオートセンスの入・切を切り替えます。"},
    {11818,
     "When the Virtual keyboard function is enabled, it is unable to configure the Switching "
     "Auto sense mode.",
     "仮想キーボード機能が有効なときは、オートセンスモードの切り替えを設定できません。"},
    {11912, "The reader reads while the external trigger signal is on.",
     "外部トリガ信号がオンの間、読み取ります。"},
    {11913, "The reader reads while the external trigger signal is off.",
     "外部トリガ信号がオフの間、読み取ります。"},
    {11914, "Each external trigger signal starts or stops reading.",
     "外部トリガ信号ごとに読み取りの開始と停止を切り替えます。"},
    {11957, "Exposure Control", "露光制御"},
    {11958, "Shutter Time", "シャッタ時間"},
    {11962, "Trigger Delay Time", "トリガ遅延時間"},
    {11966, "The reader reads when the external trigger signal arrives.",
     "外部トリガ信号を受けると読み取ります。"},
    {11971, "The switch reacts only to a firm touch.", "しっかり触れたときだけ反応します。"},
    {11989, "touch switch", "タッチスイッチ"},
    {11991, "external trigger signal", "外部トリガ信号"},
    {11993, "Reading starts when the touch switch is touched.",
     "タッチスイッチに触れると読み取りを開始します。"},
    {12145, "Reactive", "敏感"},
    {12146, "Normal", "標準"},
    {12167, "The switch reacts to the lightest touch.", "軽く触れただけで反応します。"},
    {12168, "The switch reacts to a normal touch.", "普通に触れると反応します。"},
};

}  // namespace

// A position in this span says nothing about the id, because the rows follow the page layout:
// 11753 comes before 11244, for example. Find a text by comparing ids, or sort a copy first. Texts
// with %s come back unformatted, so the caller has to supply the arguments before showing them.
// The English wording puts "the" before most device names, so an argument such as "touch switch"
// goes in without an article.
std::span<const plat::StringEntry> InterfacePageRows() { return kRows; }

}  // namespace tarnel::strings
