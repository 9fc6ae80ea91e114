// An A4 page shown in a frame that may run nothing: the documents carry typed texts.
export function PratinjauA4(props: { html?: string; judul: string; cetak?: () => void }) {
  return (
    <div className="pratinjau-a4">
      <button type="button" disabled={!props.html || !props.cetak} onClick={props.cetak}>
        Cetak / simpan PDF
      </button>
      {props.html ? (
        <iframe
          title={props.judul}
          sandbox=""
          srcDoc={props.html}
          style={{ width: "794px", height: "1123px", border: "1px solid #ccc", background: "#fff" }}
        />
      ) : (
        <p>Lengkapi isian untuk melihat pratinjau dokumen.</p>
      )}
    </div>
  );
}
