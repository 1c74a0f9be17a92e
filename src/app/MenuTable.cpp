/*
 * Defines the main menu as data. buildRows lists every menu and entry in display order, each with
 * its depth, caption, window class or command, the argument writes the opened window receives, and
 * flag bits. rows() caches that list on first use and fills in a name for every unnamed row from
 * its parent's name and its caption; find() indexes the cached rows by name. MainMenu::build turns
 * the list into actions and MainMenu::choose reads a row when its action fires. A row's place in
 * the list therefore decides which menu holds it and, when unnamed, what it is called.
 */
#include "app/MenuTable.h"

#include <QHash>

namespace MenuTable {

// Each builder copies the row and changes one field, so calls chain on a temporary such as
// entry(...).named(...).onlyFor(...). A later call of the same builder overrides an earlier one.
Row Row::named(const QString &n) const
{
    Row r = *this;
    r.name = n;
    return r;
}

// passedName is only stored here. buildRows sets it on the restaurant, entertainment and direct
// payment entries.
Row Row::passing(const QString &n) const
{
    Row r = *this;
    r.passedName = n;
    return r;
}

// An empty op leaves the entry open to everyone. MainMenu::choose returns silently when a
// non-empty op differs from the logged-in operator's name. build and applyAvailability never look
// at this field, so a restricted entry is still shown.
Row Row::onlyFor(const QString &op) const
{
    Row r = *this;
    r.operatorName = op;
    return r;
}

// Flags are ORed in, so with() can only add bits. entry() sets the initial flags and none of these
// builders clears them.
Row Row::with(unsigned extraFlags) const
{
    Row r = *this;
    r.flags |= extraFlags;
    return r;
}

// The preparation text goes to WindowRegistry::prepare for the row's class after the argument
// writes, and only when it is non-empty. The two registration entries use "personal" and
// "business".
Row Row::preparing(const QString &argument) const
{
    Row r = *this;
    r.preparation = argument;
    return r;
}

namespace {

using A = ArgumentWrite;
using Args = QList<ArgumentWrite>;

// Every caption, control name, value and SQL text below is a UTF-8 literal converted to QString
// here.
QString s(const char *text) { return QString::fromUtf8(text); }

// A Text write sets the named control's text to the value. The wrappers below fix the control so
// entries only give the value, e.g. table("sptre") writes sptre into lblnmtabel.
A text(const char *control, const char *value) { return {A::Text, s(control), s(value)}; }
// title writes the value into lblnamaform, e.g. "Entry Pendataan Pajak Hotel".
A title(const char *value) { return text("lblnamaform", value); }
// table writes a return table name such as sptht or sptre into lblnmtabel. The SKPDN and
// instalment entries write namatabel through text() instead.
A table(const char *value) { return text("lblnmtabel", value); }
// basis writes SPTPD or SKPD into cxComboBox1.
A basis(const char *value) { return text("cxComboBox1", value); }
// penanda writes a marker into lblpenanda. The search window is opened with "0", "1", "2" or "4",
// and the control books with "1" or an empty text.
A penanda(const char *value) { return text("lblpenanda", value); }
// A Caption write has no control name: it sets the window's own caption, as bpd1, bpd4 and the two
// TFormSalinSPT entries do.
A caption(const char *value) { return {A::Caption, QString(), s(value)}; }
// Show, Hide, Enable and Disable writes carry one comma-separated string of control names and an
// empty value.
A shown(const char *controls) { return {A::Show, s(controls), QString()}; }
A hidden(const char *controls) { return {A::Hide, s(controls), QString()}; }
// Several entries share a window class, so each passes the state it needs in both directions. For
// example, rent(false) hides the month and day pickers that rent(true) shows.
A visible(const char *controls, bool show) { return show ? shown(controls) : hidden(controls); }
// enabled and disabled are used for controls such as btreset: the Reklame kartu data and due-date
// entries enable it, and the non-Reklame, omset and kartu penetapan entries disable it.
A enabled(const char *controls) { return {A::Enable, s(controls), QString()}; }
A disabled(const char *controls) { return {A::Disable, s(controls), QString()}; }
// An Sql write pairs a query component name with its SQL text, so report windows shared by several
// entries receive different account lists.
A sql(const char *query, const char *text) { return {A::Sql, s(query), s(text)}; }

// The period pickers and filter inputs that entries show or hide.
A days(bool show) { return visible("cxhari,datehari,Label15", show); }
// monthAndDay toggles only the two pickers. period also toggles their labels Labelbulan and
// Labeltanggal.
A monthAndDay(bool show) { return visible("datebulan,datehari", show); }
A period(bool show) { return visible("datebulan,datehari,Labelbulan,Labeltanggal", show); }
// kindFilters and allFilters cover the same four controls. allFilters also toggles Label5 and
// DBLookupComboBox4.
A kindFilters(bool show) { return visible("Label21,Label22,Edit17,ComboBox1", show); }
A allFilters(bool show) { return visible("Label21,Label22,Edit17,ComboBox1,Label5,DBLookupComboBox4", show); }
// lblsosial is the only argument that separates the social billboard entries from the ordinary
// ones opening the same window classes.
A social(bool show) { return visible("lblsosial", show); }

// Account look-up texts of the report windows. The sub-kind texts take their
// parameters from the current row of the tax-kind query.
const char *const Q1 =
    "SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 and AYT=4 AND JEN = 0  order by PEND,PAD,PJK,AYT,JEN";
// Q1 and Q2 split the JEN 0 rows of PJK 1, PAD 1 by AYT. Q1 keeps AYT 4 and Q2 every other AYT.
// The Reklame report entries use Q1 and the non-Reklame ones use Q2.
const char *const Q2 =
    "SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 and AYT<>4 AND JEN = 0  order by PEND,PAD,PJK,AYT,JEN";
// Q3 lists every account of the selected kind row, taking the four parameters from it. Q4 adds JEN
// > 62 and Q8 below adds JEN > 61, so an account with JEN 62 appears only through Q8.
const char *const Q3 = "SELECT * FROM \"tblrek\" WHERE PEND = :PEND AND PAD = :PAD AND PJK = :PJK AND AYT = :AYT ";
const char *const Q4 =
    "SELECT * FROM \"tblrek\" WHERE PEND = :PEND AND PAD = :PAD AND PJK = :PJK AND AYT = :AYT and JEN >62";
// Q5 and Q6 select the same AYT values 4 and 8 among JEN 0 rows, written as IN in one and as OR in
// the other, with the same ordering.
const char *const Q5 =
    "SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0 and  AYT IN (8,4)  order by PEND,PAD,PJK,AYT,JEN";
const char *const Q6 = "SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND (AYT = 4 OR AYT = 8)  AND JEN = 0  order "
                       "by PEND,PAD,PJK,AYT,JEN";
// Q7 leaves out AYT 3, 23 and 10 given as numbers. Q9 leaves out the same values given as quoted
// strings and is used only by Cetak Kartu Kendali.
const char *const Q7 = "SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0 and  AYT NOT IN (3,23,10)  order "
                       "by PEND,PAD,PJK,AYT,JEN";
// The control book's own list.
const char *const Q9 = "SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0 and  AYT NOT IN ('3','23','10')  "
                       "order by PEND,PAD,PJK,AYT,JEN";
// The sub-kind shown as "JJ|name" (the kind number two digits wide).
const char *const Q8 =
    "SELECT CASE WHEN \"tblrek\".JEN < 10 THEN '0' ELSE '' END || CAST(\"tblrek\".JEN AS VARCHAR(10)) || '|' || "
    "COALESCE(\"tblrek\".NMREK, '') as NMREK,\"tblrek\".* FROM \"tblrek\" WHERE PEND = :PEND AND PAD = :PAD AND "
    "PJK = :PJK AND AYT = :AYT and JEN >61";

// Every entry that sets subKinds also sets kinds, because Q3, Q4 and Q8 read their parameters from
// the current row of the kind query.
A kinds(const char *text) { return sql("ZQjenispajak", text); }
// Q8 prefixes the name with the JEN two digits wide and a bar: JEN 7 named X gives "07|X", JEN 12
// gives "12|X", and a null NMREK leaves "07|".
A subKinds(const char *text) { return sql("ZQsubjenispajak", text); }

// top sets the name directly and leaves depth at Row's default. menu() below sets the depth and
// leaves the name to .named() or to rows().
Row top(const char *name, const char *caption)
{
    Row r;
    r.name = s(name);
    r.caption = s(caption);
    r.flags = Submenu;
    return r;
}

// Every row made by top or menu carries the Submenu flag, which MainMenu::build uses to open a new
// menu at that depth.
Row menu(int depth, const char *caption)
{
    Row r;
    r.depth = depth;
    r.caption = s(caption);
    r.flags = Submenu;
    return r;
}

// A null windowClass gives an empty class, which MainMenu::available treats as available.
// arguments is moved in, and flags start as exactly the given bits.
Row entry(int depth, const char *caption, const char *windowClass = nullptr, Args arguments = {}, unsigned flags = 0)
{
    Row r;
    r.depth = depth;
    r.caption = s(caption);
    r.windowClass = windowClass ? s(windowClass) : QString();
    r.arguments = std::move(arguments);
    r.flags = flags;
    return r;
}

// Built as an entry without a class and then given the command name. MainMenu::available and
// choose check WindowRegistry::command first and never look for a window for it.
Row command(int depth, const char *caption, const char *name)
{
    Row r = entry(depth, caption);
    r.command = s(name);
    return r;
}

// Return entry windows of the monthly returns and of groundwater.
constexpr unsigned ReturnEntry = ClosesReturnDataset | FocusesFirstPage;

// Arguments for the direct payment, penalty and simulation windows: the return table for
// lblnmtabel, the basis for cxComboBox1, the title, and whether cxhari, datehari and Label15 show.
// Only the sptbr direct payment entry hides them.
Args counter(const char *tbl, const char *kind, const char *ttl, bool dayShown)
{
    return {table(tbl), basis(kind), title(ttl), days(dayShown)};
}
// transfer() writes the same first three values as counter() and leaves the day controls
// untouched.
Args transfer(const char *tbl, const char *kind, const char *ttl) { return {table(tbl), basis(kind), title(ttl)}; }
// Both billboard payment entries use table sptre and basis SKPD. Only the incidental one shows the
// month and day pickers and their labels.
Args billboardPayment(const char *ttl, bool incidental)
{
    return {table("sptre"), basis("SKPD"), title(ttl), period(incidental)};
}
// bill() shows the period controls for every tax except the permanent billboard, the only call
// that passes false.
Args bill(const char *ttl, const char *tbl, bool periodShown) { return {title(ttl), table(tbl), period(periodShown)}; }
// Used by the asset rent, Jabong, rent validation and rent relief entries. Each writes sptre and
// shows month and day only when incidental is true, as Jabong Insidentil and Semi Permanen do.
Args rent(bool incidental) { return {table("sptre"), monthAndDay(incidental)}; }
// adminTransfer fixes basis SPTPD and also enables cxDBCurrencyEdit10. All its entries are
// restricted to one operator by onlyFor.
Args adminTransfer(const char *tbl, const char *ttl)
{
    return {table(tbl), basis("SPTPD"), title(ttl), enabled("cxDBCurrencyEdit10")};
}

// Returns the menu in display order. A row's depth places it under the nearest earlier row one
// level shallower, so moving, inserting or re-indenting a row changes which menu holds it and, if
// it is unnamed, its derived name. Names given with .named() become the action object names that
// MainMenu finds with findChild and that find() indexes. The same window class is reused by many
// entries that differ only in their argument writes, flags and restrictions.
QList<Row> buildRows()
{
    // Window classes and names used by several entries, held once so every entry uses the same
    // text.
    const char *const counterWindow = "TFormEntrySetoranPajakv2";
    // counterName is passed to every direct payment entry, but not to the penalty or simulation
    // entries, which open other classes.
    const QString counterName = s("FormEntrySetoranPajak");
    // transferWindow and penaltyTransferWindow take transfer() arguments. counterWindow,
    // penaltyWindow and simulation take counter() arguments.
    const char *const transferWindow = "TFormEntrySetoranPajakTransferv2";
    const char *const penaltyWindow = "TFormEntrySetoranDendaPajakv2";
    const char *const penaltyTransferWindow = "TFormEntrySetoranDendaPajakTransferv2";
    // adminTransferWindow is reached only through the operator-restricted entries under Edit Nilai
    // Penyetoran.
    const char *const adminTransferWindow = "TFormEntrySetoranPajakTransferAdmin";
    // billWindow serves every tax entry under Surat Tagihan. bill() decides the title, table and
    // period controls.
    const char *const billWindow = "TFormEntrySTPDPajak";
    // simulation reuses the counter() arguments of the direct payment entries with its own titles.
    const char *const simulation = "TFormSimulasiSetoranPajakv2";
    // otherReceipts is opened with preset texts in cxMaskEdit2 and ENOPOK by the PBB, PPJ and Sewa
    // Aset MOU entries, and with only a title by Entry Setoran Lain-lain.
    const char *const otherReceipts = "TFormEntrySetoranLain";
    // search is one class opened with a different penanda value per entry.
    const char *const search = "Tfpendaftarancari";
    // ledger appears in four places under the same caption. Each gets a different derived name
    // because its parent differs.
    const char *const ledger = "TFormPembukuanPajak";
    // kartudata and kendali are report windows opened with different account queries per entry.
    const char *const kartudata = "TFormcetakkartudata";
    const char *const kendali = "TFormcetakBukukendali";
    // The two bpdReport entries are the only rows flagged KeepsOtherWindows, so choose passes
    // closeOthers false for them alone.
    const char *const bpdReport = "TFormcetakrealisasiBPD";
    // Passed with .passing() to the restaurant and entertainment return entries in both the
    // Pendataan and Menu SPT branches.
    const QString restaurantName = s("Formpendataanrumahmakan");
    const QString entertainmentName = s("Formpendataanhiburan");
    // Operator names for onlyFor(): the first restricts the Super Admin entries and the second the
    // Edit Nilai Penyetoran entries.
    const QString kolbandir = s("kolbandir");
    const QString tepru = s("tepru");

    // Eight top menus follow. Seven rows carry NotShown and two carry NotPlaced; each still gets
    // an action, hidden or outside any menu, so its name exists for findChild. The return entries
    // use ReturnEntry or ClosesReturnDataset so that choose closes the return dataset.
    return {
        top("Maplikasi", " Aplikasi      "),
        entry(1, "Pengaturan", "Tformpengaturan").named(s("Mpengaturan")),
        entry(1, "Login", "Tformlogin").named(s("Mlogin")),
        entry(1, "Logout").named(s("Mlogout")),
        entry(1, "Ubah Password User", "TFormUbahPasswordUser").named(s("btnEditpassword")),
        entry(1, "Buku Panduan").named(s("Mbukupanduan")),
        entry(1, "Keluar").named(s("Mkeluar")),

        top("Madmin", "Admin"),
        entry(1, "Operator", "Tformoperator").named(s("ad1")),
        menu(1, "Tabel Referensi").named(s("ad2")),
        entry(2, "Kecamatan dan Kelurahan", "Tformkecamatankelurahan"),
        entry(2, "Target Rekening Tahunan ", "Tformtargetrekening"),
        entry(1, "Backup Database").named(s("ad3")),
        entry(1, "Query Data").named(s("ad5")),
        command(1, "Setting Report", "SettingReport").named(s("MSettingReport")),
        menu(1, "Super Admin"),
        entry(2, "Menu Edit Super Admin", "Tfadminpenghapusancari").onlyFor(kolbandir),
        entry(2, "Edit Setoran Tanpa Ketetapan", "TFormEditSetoranTanpaKetetapan").onlyFor(kolbandir),
        entry(2, "Pembatalan Pembayaran SKPDKB", "TfadminpenghapusanSKPDKBcari").onlyFor(kolbandir),
        menu(2, "Edit Nilai Penyetoran"),
        entry(3, "Pajak Hotel Transfer", adminTransferWindow,
              adminTransfer("sptht", "Form Entry Setoran Transfer Hotel"))
            .onlyFor(tepru),
        entry(3, "Pajak Restoran Transfer", adminTransferWindow,
              adminTransfer("sptrm", "Form Entry Setoran Transfer Rumah Makan"))
            .onlyFor(tepru),
        entry(3, "Pajak Hiburan Transfer", adminTransferWindow,
              adminTransfer("spthi", "Form Entry Setoran Transfer Hiburan"))
            .onlyFor(tepru),
        entry(3, "Pajak Parkir Transfer", adminTransferWindow,
              adminTransfer("sptpk", "Form Entry Setoran Transfer Parkir"))
            .onlyFor(tepru),
        entry(3, "Pajak BPHTB", adminTransferWindow, adminTransfer("spttb", "Form Entry Setoran Transfer BPHTB"))
            .onlyFor(tepru),

        top("Mpdp", "Pendaftaran dan Pendataan"),
        menu(1, "Pendaftaran").named(s("pdp1")),
        entry(2, "Entry Pendaftaran WP Pribadi", "Tfpendaftaran",
              {title("Entry Pendaftaran WP Pribadi"), shown("cxGroupBox4"),
               hidden("cxGroupBox6,Lblnopemilik,DBCheckBox1,cxDBTextEditnopokl")})
            .preparing(QStringLiteral("personal")),
        entry(2, "Entry Pendaftaran WP Badan", "Tfpendaftaran",
              {title("Entry Pendaftaran WP Badan"), shown("cxGroupBox6,Lblnopemilik,cxDBTextEditnopokl"),
               hidden("cxGroupBox4")})
            .preparing(QStringLiteral("business")),
        entry(2, "Ubah Data Pendaftaran", search, {penanda("2")}),
        entry(2, "Cetak Kartu NPWP dan Pengukuhan", search, {penanda("1")}),
        menu(2, "Menu Daftar WP/WR"),
        entry(3, "Daftar Induk WP/WR", search, {penanda("0")}),
        entry(2, "Ubah Status WP", "Tformubahstatuswp"),
        menu(1, "Pendataan").named(s("pdp2")),
        menu(2, "Menu Surat Pemberitahuan"),
        entry(3, "Pajak Hotel", "TFormPendataanHotel", {title("Entry Pendataan Pajak Hotel")}, ReturnEntry),
        entry(3, "Pajak Restoran", "TFormPendataanRumahmakan", {title("Entry Pendataan Pajak Restoran")}, ReturnEntry)
            .passing(restaurantName),
        entry(3, "Pajak Hiburan", "TFormPendataanhiburan", {title("Entry Pendataan Pajak Hiburan")}, ReturnEntry)
            .passing(entertainmentName),
        entry(3, "Pajak Parkir", "TFormPendataanparkir", {title("Entry Pendataan Pajak Parkir")}, ReturnEntry),
        entry(3, "Pajak BPHTB", "TFormpendataanbphtb", {title("Entry Pendataan Pajak BPHTB")}, ClosesReturnDataset),
        entry(3, "Pajak Air Tanah", "Tformperhitunganairtanah", {title("Entry Pendataan Pajak Air Tanah")},
              ReturnEntry),
        entry(3, "Pajak Burung Walet", "TFormPendataanBurungWalet", {title("Entry Pendataan Pajak S. Walet")},
              ReturnEntry),
        menu(3, "Pajak Reklame"),
        entry(4, "Pajak Reklame Tetap", "TFormpendataanreklame",
              {title("Entry Pendataan Pajak Reklame Tetap"), social(false)}, ClosesReturnDataset),
        entry(4, "Pajak Reklame Insidentil", "TFormpendataanreklameInsidentil",
              {title("Entry Pendataan Pajak Reklame Insidentil"), social(false)}, ClosesReturnDataset),
        menu(4, "Pajak Reklame (Perda Tahun 2016)"),
        entry(5, "Pajak Reklame Tetap (Perda Tahun 2016)", "TFormpendataanreklame2016",
              {title("Entry Pendataan Pajak Reklame Tetap 2016"), social(false)}, ClosesReturnDataset),
        entry(5, "Pajak Reklame insidentil (Perda Tahun 2016)", "TFormpendataanreklameInsidentil2016",
              {title("Entry Pendataan Pajak Reklame Insidentil  2016"), social(false)}, ClosesReturnDataset),
        entry(5, "Pajak Reklame Kendaraan, Selebaran,dll", "TFormpendataanreklameLainlain2016", {social(false)},
              ClosesReturnDataset),
        menu(4, "Entry Sewa Aset"),
        entry(5, "Sewa Aset Tetap", "TFormEntrySewaAset", rent(false)),
        entry(5, "Sewa Aset Insidentil", "TFormEntrySewaAset", rent(true)),
        entry(5, "Sewa Aset Non Lelang (Harian)", "TFormEntrySewaAsetNonLelang", rent(false)),
        menu(4, "Entry Jaminan Bongkar"),
        entry(5, "Entry Jabong Tetap", "TFormEntryJabongTetap", rent(false)),
        entry(5, "Entry Jabong Insidentil", "TFormEntryJabongInsidentil", rent(true)),
        entry(5, "Entry Jabong Semi Permanen", "TFormEntryJabongTetap", rent(true)),
        entry(4, "Jatuh Tempo Perjenis", "TFormcetakkartudataJatuhtempo", {kinds(Q1), kindFilters(true)}),
        entry(4, "Pajak Reklame Kendaraan, Selebaran,dll", "TFormpendataanreklameLainlain", {social(false)},
              ClosesReturnDataset),
        menu(4, "Reklame Sosial"),
        entry(5, "Pajak Reklame Tetap Sosial", "TFormpendataanreklame",
              {title("Entry Pendataan Pajak Reklame Tetap"), social(true)}, ClosesReturnDataset),
        entry(5, "Pajak Reklame Insidentil Sosial", "TFormpendataanreklameInsidentil",
              {title("Entry Pendataan Pajak Reklame Insidentil"), social(true)}, ClosesReturnDataset),
        entry(5, "Pajak Reklame Kendaraan, Selebaran ,dll Sosial", "TFormpendataanreklameLainlain", {social(true)},
              ClosesReturnDataset),
        entry(3, "Edit  Data SPT", "Tfpendataancari"),
        menu(2, "Menu Kartu Data"),
        entry(3, "Pajak Non Reklame", kartudata, {kinds(Q2), subKinds(Q3), disabled("btreset"), allFilters(false)}),
        entry(3, "Pajak Reklame", kartudata, {kinds(Q1), subKinds(Q8), enabled("btreset"), allFilters(true)}),
        menu(2, "Menu Daftar WP/WR"),
        entry(3, "Cetak Rekap WP", search, {penanda("0")}),
        menu(2, "Salin dan Cetak Peringatan Pajak"),
        entry(3, "Salin Dari Bulan Sebelumnya", "TFormSalinSPT",
              {caption("Form Salin SPTPD"), text("cxButton1", "Proses Salin >>"), enabled("cxButton1"),
               hidden("btteguransemua")}),
        entry(3, "Cetak Surat Teguran", "TFormSalinSPT",
              {caption("Form Cetak Surat Teguran SPTPD"), text("cxButton1", "Cetak Teguran >>"),
               shown("btteguransemua")}),
        menu(3, "Entry Teguran SPTPD "),
        entry(4, "Pajak Hotel", "TFormPendataanTeguranSPTPD", {text("lblnamatabel", "sptht")}),
        entry(4, "Pajak Rumah Makan", "TFormPendataanTeguranSPTPD", {text("lblnamatabel", "sptrm")}),
        entry(4, "Pajak Hiburan", "TFormPendataanTeguranSPTPD", {text("lblnamatabel", "spthi")}),
        entry(4, "Pajak Parkir", "TFormPendataanTeguranSPTPD", {text("lblnamatabel", "sptpk")}),
        entry(4, "Pajak Air Tanah", "Tformpendataanteguranairtanah", {title("Entry Pendataan Teguran Pajak Air Tanah")},
              ReturnEntry),
        entry(2, "Cetak Reklame Jatuh Tempo", "TFormcetakJatuhtempo",
              {kinds(Q1), subKinds(Q4), enabled("btreset"), allFilters(true)}),
        entry(2, "Check Data Per-WP  Per-Tahun", ledger),
        entry(2, "Cetak Daftar Jabong Reklame", "TFormcetakDaftarJabong"),
        entry(2, "Cetak Daftar Pemberitahuan Izin Reklame", "TFormcetakSuratPeringatanReklame"),
        entry(2, "Cetak Daftar Sewa Aset", "TFormcetakSuratSewaAset"),
        entry(2, "Cetak Daftar Omset Tahunan", "TFormcetakomsetahunan",
              {kinds(Q2), disabled("btreset"), kindFilters(false)}),
        entry(2, "Ubah Status WP aktif/non-aktif", "Tformubahstatuswp"),
        entry(1, "Keringanan", nullptr, {}, NotShown).named(s("pdp3")),
        entry(1, "Jaminan Bongkar", nullptr, {}, NotShown).named(s("pdp4")),

        top("MPenetapan", "Penetapan"),
        menu(1, "Penghitungan").named(s("ttp1")),
        menu(2, "Nota Perhitungan"),
        entry(3, "Pajak Hiburan", "TfpenetapanHiburancari"),
        entry(3, "Pajak Reklame", "Tfpenetapanreklamecari"),
        entry(3, "Pajak Air Tanah", "TfpenetapanABTcari"),
        entry(2, "Cetak Ulang Ketetapan", "TfpenetapanCetakUlang"),
        entry(2, "Edit Ketetapan dan Pembatalan SKPD", "TFPenetapanUbahDataCari"),
        menu(2, "Keringanan Pajak"),
        menu(3, "Keringanan Pajak Reklame"),
        entry(4, "Reklame Tetap", "TFormpendataankeringananreklame", {social(false)}, ClosesReturnDataset),
        entry(4, "Reklame Insidental", "TFormpendataankeringananreklameInsidentil", {social(false)},
              ClosesReturnDataset),
        entry(3, "Keringanan Pajak Air Tanah", "TformperhitunganairtanahKeringanan"),
        entry(3, "Keringanan Pajak Hiburan", "TFormPendataankeringananhiburan"),
        menu(3, "Keringanan Sewa Aset"),
        entry(4, "Sewa Aset Tetap", "TFormEntryKeringananSewaAset", rent(false)),
        entry(4, "Sewa Aset Insidentil", "TFormEntryKeringananSewaAset", rent(true)),
        entry(2, "Cetak Sewa Aset", "TFormcetakSewaAset"),
        entry(2, "Cetak Jabong", "TFormcetakJabong"),
        entry(2, "Cetak Daftar Jabong", "TFormcetakDaftarJabong"),
        entry(2, "Cetak Daftar Sewa Aset", "TFormcetakSuratSewaAset"),
        menu(2, "Penetapan SKPD Susulan"),
        entry(3, "Pajak Reklame Tetap", "TFormpenetapankhususreklame", {social(false)}, ClosesReturnDataset),
        entry(3, "Pajak Reklame Insidentil", "TFormpenetapankhususreklameInsidentil", {social(false)},
              ClosesReturnDataset),
        menu(2, "Daftar Kartu Data"),
        entry(3, "Pajak Non Reklame", kartudata, {kinds(Q2), kindFilters(false)}),
        entry(3, "Pajak Reklame", kartudata, {kinds(Q1), kindFilters(true)}),
        entry(2, "Daftar WP / WR", search, {penanda("0")}),
        entry(2, "Daftar SKPD ABT  belum di cetak", "TFormdaftarblmcetak"),
        entry(2, "Daftar SKPD Untuk Mail Merge", "TfCetakpenetapanMailmerge"),
        entry(2, "Penetapan Air Tanah Berdasarkan NPWP", "TfpenetapanABTcariv2"),
        entry(2, "Rekap Kendali Air Tanah", "TFormcetakKendaliAirTanah"),
        entry(2, "Rekap Realisasi SKPD ", "TFormcetakRealisasiSKPD"),
        menu(1, "Penerbitan").named(s("ttp2")),
        menu(2, "Penerbitan Pajak"),
        menu(3, "SKPDKB"),
        entry(4, "Pajak Hotel", "TFormEntrySKPDKBPajak", {title("Entry SKPDKB Pajak Hotel"), table("sptht")}),
        entry(4, "Pajak Restoran", "TFormEntrySKPDKBPajak", {title("Entry SKPDKB Pajak Rumah Makan"), table("sptrm")}),
        entry(4, "Pajak Hiburan", "TFormEntrySKPDKBPajak", {title("Entry SKPDKB Pajak Hiburan"), table("spthi")}),
        entry(4, "Pajak Parkir", "TFormEntrySKPDKBPajak", {title("Entry SKPDKB Pajak Parkir"), table("sptpk")}),
        entry(4, "Pajak Air Tanah", "TFormEntrySKPDKBPajak", {title("Entry SKPDKB Pajak Air Tanah"), table("sptibt")}),
        entry(4, "Daftar SKPDKB", "TcetakSKPDKB"),
        menu(3, "Angsuran").named(s("ttp5")),
        entry(4, "Pajak Hotel", "TFormPenetapanAngsuranv2",
              {title("Entry Penetapan Angsuran Pajak Hotel"), text("namatabel", "sptht")}),
        entry(4, "Pajak Restoran", "TFormPenetapanAngsuranv2",
              {title("Entry Penetapan Angsuran Pajak Rumah Makan"), text("namatabel", "sptrm")}),
        entry(4, "Pajak Hiburan", "TFormPenetapanAngsuranv2",
              {title("Entry Penetapan Angsuran Pajak Hiburan"), text("namatabel", "spthi")}),
        entry(4, "Pajak Parkir", "TFormPenetapanAngsuranv2",
              {title("Entry Penetapan Angsuran Pajak Parkir"), text("namatabel", "sptpk")}),
        entry(4, "Daftar Angsuran", "TFormcetakdaftarAngsuran"),
        menu(3, "SKPD Nihil"),
        entry(4, "Pajak Hotel", "TFormEntrySKPDN", {title("Entry SKPDN Pajak Hotel"), text("namatabel", "sptht")}),
        entry(4, "Pajak Restoran", "TFormEntrySKPDN",
              {title("Entry SKPDN Pajak Rumah Makan"), text("namatabel", "sptrm")}),
        entry(4, "Pajak Hiburan", "TFormEntrySKPDN", {title("Entry SKPDN Pajak Hiburan"), text("namatabel", "spthi")}),
        entry(4, "Pajak Parkir", "TFormEntrySKPDN", {title("Entry SKPDN Pajak Parkir"), text("namatabel", "sptpk")}),
        entry(4, "Pajak Walet", "TFormEntrySKPDN", {title("Entry SKPDN Pajak Walet"), text("namatabel", "sptbr")}),
        entry(4, "Pajak ABT", "TFormEntrySKPDN", {title("Entry SKPDN Pajak Air Tanah"), text("namatabel", "sptibt")}),
        entry(4, "daftar SKPD Nihil", "TcetakSKPDNihil"),
        menu(3, "SKPDLB"),
        entry(4, "Pajak Hotel", "TFormEntrySKPDLBPajak", {title("Entry SKPDLB Pajak Hotel"), table("sptht")}),
        entry(4, "Pajak Restoran", "TFormEntrySKPDLBPajak", {title("Entry SKPDLB Pajak Rumah Makan"), table("sptrm")}),
        entry(4, "Pajak Hiburan", "TFormEntrySKPDLBPajak", {title("Entry SKPDLB Pajak Hiburan"), table("spthi")}),
        entry(4, "Pajak Pakrir", "TFormEntrySKPDLBPajak", {title("Entry SKPDLB Pajak Parkir"), table("sptpk")}),
        entry(4, "Pajak Air Tanah", "TFormEntrySKPDLBPajak", {title("Entry SKPDLB Pajak ABT"), table("sptibt")}),
        entry(4, "BPHTB", "TFormEntrySKPDLBPajak", {title("Entry SKPDLB Pajak BPHTB"), table("spttb")}),
        entry(4, "Daftar SKPDLB", "TcetakSKPDLB"),
        entry(2, "Daftar WP/WR", search, {penanda("0")}),
        menu(1, "Menu SPT").named(s("ttp3")),
        entry(2, "Pajak Hotel", "TFormPendataanHotel", {}, ReturnEntry),
        entry(2, "Pajak Restoran", "TFormPendataanRumahmakan", {}, ReturnEntry).passing(restaurantName),
        entry(2, "Pajak Hiburan", "TFormPendataanhiburan", {}, ReturnEntry).passing(entertainmentName),
        entry(2, "Pajak Parkir", "TFormPendataanparkir", {}, ReturnEntry),
        menu(2, "Pajak Reklame"),
        entry(3, "Reklame Tetap", "TFormpendataanreklame", {}, ClosesReturnDataset),
        entry(3, "Reklame Insidentil", "TFormpendataanreklameInsidentil", {}, ClosesReturnDataset),
        entry(1, "Daftar WP/WR", nullptr, {}, NotPlaced).named(s("ttp4")),
        entry(1, "Cetak Daftar SPT", "TFormCetakDaftarSPT", {}, NotPlaced).named(s("ttp6")),
        menu(1, "Check Data WP/WR pertahun"),
        entry(2, "Check Data Per-WP  Per-Tahun", ledger),
        entry(2, "Check Data WP/WR Pertahunv2", "TFormPembukuanPajakV2"),
        entry(1, "Buku Kendali SKPD", kendali, {kinds(Q5), penanda("1")}),
        entry(1, "Kartu Data Penetapan", "TFormcetakkartupenetapan", {kinds(Q6), disabled("btreset")}),
        entry(1, "Cetak Ketetapan By Tanggal", "TfpenetapanCetakUlangBytanggal"),

        top("MPenyetoran", "Penyetoran (BKP)"),
        menu(1, "Setoran Pajak Langsung").named(s("str1")),
        entry(2, "Entri Setoran Pajak Hotel", counterWindow,
              counter("sptht", "SPTPD", "Form Entry Setoran Pajak Hotel", true))
            .passing(counterName),
        entry(2, "Entri Setoran Pajak Restoran", counterWindow,
              counter("sptrm", "SPTPD", "Form Entry Setoran Pajak Restoran", true))
            .passing(counterName),
        entry(2, "Entri Setoran Pajak Hiburan", counterWindow,
              counter("spthi", "SPTPD", "Form Entry Setoran Pajak Hiburan", true))
            .passing(counterName),
        entry(2, "Entri Setoran Pajak Reklame Tetap", "TFormEntrySetoranPajakReklamev2",
              billboardPayment("Form Entry Setoran Pajak Reklame Tetap", false)),
        entry(2, "Entri Setoran Pajak Reklame Insidentil", "TFormEntrySetoranPajakReklamev2",
              billboardPayment("Form Entry Setoran Pajak Reklame Insidentil", true)),
        entry(2, "Entri Setoran Pajak Parkir", counterWindow,
              counter("sptpk", "SPTPD", "Form Entry Setoran Pajak Parkir", true))
            .passing(counterName),
        entry(2, "Entri Setoran Pajak BPHTB", counterWindow,
              counter("spttb", "SPTPD", "Form Entry Setoran Pajak BPHTB", true))
            .passing(counterName),
        entry(2, "Entri Setoran Pajak Air Tanah", counterWindow,
              counter("sptibt", "SKPD", "Form Entry Setoran Pajak Air Tanah", true))
            .passing(counterName),
        entry(2, "Entri Setoran Pajak Burung Walet", counterWindow,
              counter("sptbr", "SPTPD", "Form Entry Setoran Pajak Burung Walet", false))
            .passing(counterName),
        entry(2, "Entri Angsuran Pajak", "TFormEntryAngsuranv2", {title("Form Entry Setoran Angsuran")}),
        menu(2, "Setoran Khusus Denda"),
        entry(3, "Pajak Hotel Khusus Denda", penaltyWindow,
              counter("sptht", "SPTPD", "Form Entry Setoran Denda Pajak Hotel", true)),
        entry(3, "Pajak Rumah Makan Khusus Denda", penaltyWindow,
              counter("sptrm", "SPTPD", "Form Entry Setoran Denda Pajak Rumah Makan", true)),
        entry(3, "Pajak BPHTB Setoran Denda", penaltyWindow,
              counter("spttb", "SPTPD", "Form Entry Setoran Denda Pajak BPHTB", true)),
        entry(3, "Pajak Hiburan Khusus Denda", penaltyWindow,
              counter("spthi", "SPTPD", "Form Entry Setoran Denda Pajak Hiburan", true)),
        entry(3, "Pajak Parkir Khusus Denda", penaltyWindow,
              counter("sptpk", "SPTPD", "Form Entry Setoran Denda Pajak Parkir", true)),
        entry(3, "Pajak Air Tanah Khusus Denda", penaltyWindow,
              counter("sptibt", "SKPD", "Form Entry Setoran Denda Pajak Air Tanah", true)),
        entry(3, "Pajak Burung Walet Khusus Denda", penaltyWindow,
              counter("sptbr", "SPTPD", "Form Entry Setoran Denda Pajak Burung Walet", true)),
        entry(2, "Cetak Daftar Setoran WP/WR", "TFcetakdaftarsetoran"),
        entry(2, "Entry Setoran BKP ke BPD", "TFormEntrySetoranBPDkeBKP", {title("Form Entry Setoran BKP ke BPD")}),
        entry(2, "Entry Setoran Lain-lain", otherReceipts, {title("Form Setoran Lain-lain")}),
        entry(2, "Entry Setoran Tanpa Ketetapan", "TFormEntrySetoranTanpaKetetapan",
              {title("Form Setoran Tanpa Ketetapan")}),
        entry(2, "Cetak Setoran ke Bank s/d hari ini", "TFcetaklaporansetoranbkp"),
        entry(2, "Setoran PBB", otherReceipts,
              {text("cxMaskEdit2", "1-20- 1-20-26-0-0-4-1-1-10-00"), text("ENOPOK", "2200000")}),
        entry(2, "Setoran PPJ", otherReceipts,
              {text("cxMaskEdit2", "1-20- 1-20-26-0-0-4-1-1-05-00"), text("ENOPOK", "101190")}),
        entry(2, "Setoran Sewa Aset MOU", otherReceipts,
              {text("cxMaskEdit2", "1-20- 1-20-26-0-0-4-1-4-23-00"), text("ENOPOK", "101190")}),
        menu(1, "Setoran Pajak Transfer").named(s("str2")),
        entry(2, "Pajak Hotel", transferWindow, transfer("sptht", "SPTPD", "Form Entry Setoran Transfer Hotel")),
        entry(2, "Pajak Restoran", transferWindow, transfer("sptrm", "SPTPD", "Form Entry Setoran Transfer Restoran")),
        entry(2, "Pajak Hiburan", transferWindow, transfer("spthi", "SPTPD", "Form Entry Setoran Transfer Hiburan")),
        entry(2, "Pajak Reklame Tetap", "TFormEntrySetoranPajakReklameTransferv2",
              billboardPayment("Form Entry Setoran Transfer Reklame Tetap", false)),
        entry(2, "Pajak Reklame Insidentil", "TFormEntrySetoranPajakReklameTransferv2",
              billboardPayment("Form Entry Setoran Transfer Reklame Insidentil", true)),
        entry(2, "Pajak Parkir", transferWindow, transfer("sptpk", "SPTPD", "Form Entry Setoran Transfer Parkir")),
        entry(2, "Pajak BPHTB", transferWindow, transfer("spttb", "SPTPD", "Form Entry Setoran Transfer BPHTB")),
        entry(2, "Pajak Air Tanah", transferWindow,
              transfer("sptibt", "SKPD", "Form Entry Setoran Transfer Air Tanah")),
        entry(2, "Pajak Angsuran Transfer", "TFormEntryAngsuranTransferv2",
              {title("Form Entry Setoran Angsuran Transfer")}),
        menu(2, "Pembayaran Pajak Khusus Denda"),
        entry(3, "Penyetoran Khusus Denda Hotel", penaltyTransferWindow,
              transfer("sptht", "SPTPD", "Form Entry Denda Setoran Transfer Hotel")),
        entry(3, "Penyetoran Khusus Denda Rumah Makan", penaltyTransferWindow,
              transfer("sptrm", "SPTPD", "Form Entry Denda Setoran Transfer Rumah Makan")),
        entry(3, "Penyetoran Khusus Denda BPHTB", penaltyTransferWindow,
              transfer("spttb", "SPTPD", "Form Entry Denda Setoran Transfer BPHTB")),
        entry(3, "Penyetoran Khusus Denda Hiburan", penaltyTransferWindow,
              transfer("spthi", "SPTPD", "Form Entry Denda Setoran Transfer Hiburan")),
        entry(3, "Penyetoran Khusus Denda Parkir", penaltyTransferWindow,
              transfer("sptpk", "SPTPD", "Form Entry Denda Setoran Transfer Parkir")),
        entry(3, "Penyetoran Khusus Denda Air Tanah", penaltyTransferWindow,
              transfer("sptibt", "SPTPD", "Form Entry Denda Setoran Transfer Air Bawah Tanah")),
        entry(3, "Penyetoran Khusus Denda Burung Walet", penaltyTransferWindow,
              transfer("sptbr", "SPTPD", "Form Entry Denda Setoran Transfer Burung Walet")),
        menu(1, "Buku/Daftar Setoran").named(s("str3")),
        entry(2, "Cetak Laporan Harian BKP (s/d Hari ini)", "TFcetakLampiranLaporanHarian"),
        entry(2, "Cetak Buku Kas Umum (BKU) Harian", "TFormcetakbku", {shown("DateTimePicker3,Label2")}),
        entry(2, "Cetak Buku Kas Umum (BKU) Bulanan", "TFormcetakbku", {hidden("DateTimePicker3,Label2")}),
        entry(2, "Cetak Laporan Per Ayat Per bulan", "TFormcetakBukupembantu"),
        entry(2, "Cetak Laporan Obyek Rinci Jabong", "TFormcetakBukupembantuJabong"),
        entry(2, "Cetak Laporan Realisasi Penerimaan BKP", "TFormcetakPenerimaanBKP"),
        entry(2, "Cetak Rekap Penerimaan Per-Ayat Pajak", "TFRekapPenerimaanHarian"),
        entry(1, "Entry Kekurangan Setoran BKP").named(s("str4")),
        menu(1, "Validasi Jabong").named(s("str5")),
        entry(
            2, "Validasi Jabong Tetap", "TFormEntryvalidasiJabong",
            {table("sptre"), text("Label12", "Tahun Pajak"), title("Form Vaalidasi Jabong Tetap"), monthAndDay(false)}),
        entry(2, "Validasi Jabong Insidental", "TFormEntryvalidasiJabong",
              {table("sptre"), title("Form Vaalidasi Jabong Insidentil"), text("Label12", "Tanggal Pajak"),
               monthAndDay(true)}),
        menu(1, "Validasi Sewa Aset").named(s("str6")),
        entry(2, "Reklame Tetap", "TFormEntryvalidasiSewaaset", rent(false)),
        entry(2, "Reklame Insidentil", "TFormEntryvalidasiSewaaset", rent(true)),
        entry(1, "Ketikan BG", "TFormEntrySetoranBG").named(s("str7")),
        entry(1, "Check Data Per-WP  Per-Tahun", ledger),
        entry(1, "Menu Daftar WP/WR", search, {penanda("4")}),

        top("Mbukulapor", "Pembukuan dan  Pelaporan"),
        menu(1, "Pembukuan").named(s("bk1")),
        entry(2, "Cetak Buku Jenis", "TFormcetakBukupembantu"),
        entry(2, "Cetak Rekap Penerimaan Per-Jenis", "TFRekapPenerimaanHarian"),
        entry(2, "Cetak Daftar Setoran WP/WR", "TFcetakdaftarsetoran"),
        entry(2, "Realisasi Penerimaan Pajak Daerah", "TFormcetakRealisasipajakD"),
        entry(2, "Realisasi Penerimaan Pajak Detail", "Tformcetakrealisasi"),
        entry(2, "Check Data WP Per-Tahun V2", "TFormPembukuanPajakV2"),
        entry(2, "Laporan Harian Bendahara Penerima", "TFcetakLampiranLaporanHarian"),
        entry(2, "Laporan Bulanan Bendahara Penerima", "TFcetakLampiranLaporanBulanan"),
        entry(2, "Persentase Realisasi Penerimaan", "TFormcetakpersentaserealisasi"),
        entry(2, "Realisasi Penerimaan Pajak", "TFormcetakRealisasiPembukuan"),
        entry(2, "Realisasi Tunggakan Pajak", "TFormcetakRealisasiTunggakan"),
        entry(2, "Cetak Kartu Kendali", kendali, {kinds(Q9), penanda("")}),
        entry(2, "Cetak Laporan realisasi penerimaan Pendapatan", "TFormcetakPenerimaanBKP"),
        entry(1, "Pelaporan", nullptr, {}, NotShown).named(s("bk2")),

        top("Mpenagihan", "Penagihan"),
        menu(1, "Surat Teguran").named(s("tgh1")),
        entry(2, "Teguran SKPD Reklame", "TFormCetakSTPDSKPD"),
        entry(2, "Teguran Pajak Air Tanah", "TFormCetakSTPDAirtanah"),
        entry(2, "Teguran SKPDKB", "TFormCetakSTPDSKPDKB"),
        entry(2, "Teguran Tunggakan SKPD sebelum 2013", "TFormCetakSTPDsebelum2013"),
        entry(2, "Laporan Tunggakan Pajak Reklame", "TFormcetakTunggakanSKPDReklame"),
        menu(1, "Surat Tagihan").named(s("tgh2")),
        entry(2, "Pajak Hotel", billWindow, bill("Entry Tagihan Pajak Hotel", "sptht", true)),
        entry(2, "Pajak Restoran", billWindow, bill("Entry Tagihan Pajak Rumah Makan", "sptrm", true)),
        entry(2, "Pajak Hiburan", billWindow, bill("Entry Tagihan Pajak Hiburan", "spthi", true)),
        menu(2, "Pajak Reklame"),
        entry(3, "Pajak Reklame Tetap", billWindow, bill("Entry Tagihan Pajak Reklame Tetap", "sptre", false)),
        entry(3, "Pajak Reklame Insidentil", billWindow, bill("Entry Tagihan Pajak Reklame Insidentil", "sptre", true)),
        entry(2, "Pajak Parkir", billWindow, bill("Entry Tagihan Pajak Parkir", "sptpk", true)),
        entry(2, "Pajak Air Tanah", billWindow, bill("Entry Tagihan Pajak Air Tanah", "sptibt", true)),
        entry(2, "Pajak BPHTB", billWindow, bill("Entry Tagihan Pajak BPHTB", "spttb", true)),
        entry(2, "Cetak Surat Teguran", "TFormCetakSTPD"),
        entry(1, "Daftar Ketetapan", nullptr, {}, NotShown).named(s("tgh3")),
        entry(1, "Daftar Setoran", nullptr, {}, NotShown).named(s("tgh4")),
        entry(1, "Daftar Tunggakan", "TFormcetakTunggakanSKPD").named(s("tgh5")),
        entry(1, "Daftar Tunggakan Sebelum 2012", "TFormcetakTunggakanSKPD2012"),
        entry(1, "Daftar WP/WR", nullptr, {}, NotShown).named(s("tgh6")),
        entry(1, "Daftar Buku Kendali", kendali, {kinds(Q7), penanda("")}).named(s("tgh7")),
        entry(1, "Daftar Buku Kendali SKPD-A", "TFormcetakBukukendaliSKPDAngsur"),
        entry(1, "Daftar Buku Kendali SKPDKB", "TFormcetakBukukendaliSKPDKB"),
        entry(1, "Daftar Piutang", "TFormcetakDaftarPiutang"),
        entry(1, "Setoran Harian", "Tcetaksetoranharian").named(s("tgh8")),
        entry(1, "Lihat Setoran Reklame", nullptr, {}, NotShown).named(s("tgh9")),
        entry(1, "Check Data Per-WP  Per-Tahun", ledger),
        menu(1, "Simulasi Perhitungan Denda"),
        entry(2, "Simulasi Pajak Hotel", simulation,
              counter("sptht", "SPTPD", "Form Simulasi Setoran Pajak Hotel", true)),
        entry(2, "Simulasi Pajak Restoran", simulation,
              counter("sptrm", "SPTPD", "Form Simulasi Setoran Pajak R. Makan", true)),
        entry(2, "Simulasi Pajak Parkir", simulation,
              counter("sptpk", "SPTPD", "Form Simulasi Setoran Pajak Parkir", true)),
        entry(2, "Simulasi Pajak Hiburan", simulation,
              counter("spthi", "SPTPD", "Form Simulasi Setoran Pajak Hiburan", true)),
        entry(1, "Simulasi Perhitungan Angsuran", "TFormSimulasiEntryAngsuran",
              {title("Form Simulasi Entry Setoran Angsuran")}),

        top("Mbpd", "Setoran Pajak (BPD)"),
        entry(1, "Entry Setoran Pajak", "TFormEntrySetoranBankBPDlama",
              {title("Form Entry Setoran Bank"), caption("Form Entry Setoran Bank")})
            .named(s("bpd1")),
        entry(1, "Entry Setoran Pajak v2", "TFormEntrySetoranBankBPDmanual").named(s("bpd2")),
        entry(1, "Entri Setoran Khusus Denda", "TFormEntrySetoranKhususDendaBankBPDmanual"),
        entry(1, "Validasi Penerimaan Jabong", "TFormEntrySetoranBankBPDJabong").named(s("bpd3")),
        entry(1, "Validasi Sewa Aset", "TFormEntrySetoranBankBPDsewaaset", {caption("Form Entry Setoran Sewa Aset")})
            .named(s("bpd4")),
        entry(1, "Cetak Laporan Realisasi Penerimaan", bpdReport, {hidden("DBLookupPetugas,Lblpetugas")},
              KeepsOtherWindows)
            .named(s("bpd5")),
        entry(1, "Cetak Laporan Harian Per User", bpdReport, {shown("DBLookupPetugas,Lblpetugas")}, KeepsOtherWindows),
        entry(1, "Cetak STS harian", "TFormCetakSTSHarian"),
    };
}

// An entry without a component name is named after its place: the name of the
// menu holding it, "_", and its caption's letters and digits.
QString derivedName(const QString &parent, const QString &caption)
{
    // Example: "Menu Daftar WP/WR" under pdp1 becomes "pdp1_MenuDaftarWPWR", and its child "Daftar
    // Induk WP/WR" becomes "pdp1_MenuDaftarWPWR_DaftarIndukWPWR". Spaces, slashes and trailing
    // blanks drop out.
    QString n = parent + QLatin1Char('_');
    // isLetterOrNumber keeps any Unicode letter or digit. Every other character is skipped, not
    // replaced.
    for (QChar c : caption)
        if (c.isLetterOrNumber())
            n += c;
    return n;
}

} // namespace

// rows() is the only way into the table, and buildRows runs only inside its initialiser.
const QList<Row> &rows()
{
    // Built on the first call as a function-local static and never modified afterwards, so the Row
    // addresses held by find() and by the connected actions stay valid for the rest of the
    // program.
    static const QList<Row> table = [] {
        // The list is named in place here before it is frozen as the static table.
        QList<Row> list = buildRows();
        QStringList parents;
        for (Row &row : list) {
            // parents holds one name per depth of the current branch. Truncating it to this row's
            // depth drops the names of deeper rows that came before, so a row at depth d reads its
            // parent at index d - 1.
            parents.resize(row.depth);
            if (row.name.isEmpty())
                row.name = derivedName(parents.value(row.depth - 1), row.caption);
            // The row's final name, given or derived, is appended so that its children build on
            // it.
            parents.append(row.name);
        }
        return list;
    }();
    return table;
}

const Row *find(const QString &name)
{
    // Built from rows() on the first call. insert replaces an existing key, so if two rows share a
    // name the later one is returned.
    static const QHash<QString, const Row *> index = [] {
        QHash<QString, const Row *> h;
        for (const Row &row : rows())
            h.insert(row.name, &row);
        return h;
    }();
    // An unknown name gives nullptr.
    return index.value(name, nullptr);
}

} // namespace MenuTable
