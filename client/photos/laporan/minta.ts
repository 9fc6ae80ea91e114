// A transaction's detail opens the report filled from that transaction: the request crosses the page change
// in session storage and is taken once the record is in the snapshot.

/** Session storage: the id of the transaction a report was asked for. */
export const KUNCI_MINTA_LAPORAN = "rimbawan-web-minta-foto-laporan";
