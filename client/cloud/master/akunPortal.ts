// When a supplier with portal access is deleted, its sign-in account may go with it, but only when nothing
// else uses that account: an account that is anyone's team member is a staff login (an inactive supplier may
// share its e-mail with one), and an account linked as a portal user of another company is still that
// company's supplier.

export interface PemakaianAkun {
  /** Companies where the account is a team member. */
  anggotaDi: readonly string[];
  /** Companies where the account is linked to a supplier with portal access. */
  portalDi: readonly string[];
}

/** Whether deleting the supplier of company `pid` may remove the account as well. */
export function mayRemovePortalAccount(akun: PemakaianAkun, pid: string): boolean {
  return akun.anggotaDi.length === 0 && akun.portalDi.every((p) => p === pid);
}
