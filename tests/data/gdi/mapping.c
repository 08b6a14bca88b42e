/* Mapping-mode arithmetic of GDI: LPtoDP/DPtoLP for the view's zooms and odd extents and origins,
   each mode's own extents, MM_ISOTROPIC's adjustment of the viewport extent, and extent scaling.
   Run with gdi-oracle.sh; prints mapping.txt, whose numbers tests/platform/gdi/MappingTest.cpp holds. */
#include "oracle.h"
/* Drives one memory DC through a fixed sequence of mapping modes, extents and origins and writes
   what GDI makes of each. For every configuration that is to be tabulated, main sets up the DC and
   table() reads the state back and converts two fixed lists of coordinates through it. The DC
   keeps its mode, extents and origins from one step to the next, so moving a step changes the
   numbers after it. */
static FILE* out;
/* At 1440 units to 96 pixels a pixel is 15 units, so 7 and 8 fall on either side of half a pixel,
   while 719, 720 and 721 surround pixel 48. The negative values show whether rounding mirrors
   around zero. */
static int lps[] = {-100001, -1441, -721, -720, -719, -361, -15, -8, -7, -5, -3, -2, -1, 0, 1, 2, 3, 5, 7, 8, 15,
                    45, 361, 719, 720, 721, 1439, 1440, 1441, 99999, 1000001, -3333333};
static int dps[] = {-50, -7, -3, -2, -1, 0, 1, 2, 3, 5, 11, 12, 13, 47, 48, 49, 95, 96, 97, 1000, 1000001, -777777};
#define NL (sizeof lps / sizeof lps[0])
#define ND (sizeof dps / sizeof dps[0])
static void table(HDC dc, const char* name) {
  /* Sized for the longer list because both conversions share it. They work in place, so the points
     are filled again before DPtoLP. */
  POINT p[NL > ND ? NL : ND]; unsigned i; SIZE we, ve; POINT wo, vo;
  GetWindowExtEx(dc, &we); GetViewportExtEx(dc, &ve); GetWindowOrgEx(dc, &wo); GetViewportOrgEx(dc, &vo);
  fprintf(out, "%s mode=%d we=%ld,%ld ve=%ld,%ld wo=%ld,%ld vo=%ld,%ld\n", name, GetMapMode(dc), we.cx, we.cy, ve.cx, ve.cy, wo.x, wo.y, vo.x, vo.y);
  /* Giving x and y the same input makes a difference in sign or scale between the axes show up
     within one pair. */
  for (i = 0; i < NL; ++i) { p[i].x = lps[i]; p[i].y = lps[i]; }
  LPtoDP(dc, p, NL);
  fprintf(out, "  LP:"); for (i = 0; i < NL; ++i) fprintf(out, " %ld,%ld", p[i].x, p[i].y); fprintf(out, "\n");
  for (i = 0; i < ND; ++i) { p[i].x = dps[i]; p[i].y = dps[i]; }
  DPtoLP(dc, p, ND);
  fprintf(out, "  DP:"); for (i = 0; i < ND; ++i) fprintf(out, " %ld,%ld", p[i].x, p[i].y); fprintf(out, "\n");
}
int main(void) {
  HDC dc = CreateCompatibleDC(NULL);
  int zooms[][2] = {{1,8},{1,3},{2,3},{1,1},{4,1},{16,1}};
  int orgs[][4] = {{0,0,0,0},{-37,123,5,-7},{1,1,-1,3}};
  int modes[] = {MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS, MM_ISOTROPIC, MM_TEXT};
  int iso[][4] = {{1000,1000,500,500},{1000,1000,500,300},{1000,1000,300,-500},{200,100,400,400},{1440,1440,96,96},
                  {1440,1440,96,-96},{100,300,-50,-50},{7,3,1000,1000},{1000,1000,1,3},{3,1000,1000,3},{1000,-1000,800,600},{1,1,1,1}};
  int z, o, i; char name[100]; SIZE s; BOOL r;
  out = fopen("mapping.txt", "w");
  /* The extent setters are ignored in the fixed-scale modes, so this has to come before the loop. */
  SetMapMode(dc, MM_ANISOTROPIC);
  for (z = 0; z < 6; ++z) for (o = 0; o < 3; ++o) {
    SetWindowExtEx(dc, 1440, 1440, NULL);
    /* The negative y extent makes logical y grow upwards. Zoom 1/8 gives 12,-12, so with zero
       origins the logical point 1440,1440 lands on 12,-12. */
    SetViewportExtEx(dc, MulDiv(96, zooms[z][0], zooms[z][1]), -MulDiv(96, zooms[z][0], zooms[z][1]), NULL);
    SetWindowOrgEx(dc, orgs[o][0], orgs[o][1], NULL); SetViewportOrgEx(dc, orgs[o][2], orgs[o][3], NULL);
    sprintf(name, "zoom %d/%d origins %d", zooms[z][0], zooms[z][1], o); table(dc, name);
  }
  SetWindowExtEx(dc, 7, -3, NULL); SetViewportExtEx(dc, 2, 5, NULL); SetWindowOrgEx(dc, 3, -2, NULL); SetViewportOrgEx(dc, -4, 9, NULL);
  table(dc, "odd");
  /* Going back from device 1 gives exactly 1.5 here, a tie for DPtoLP. The next setup, 2 to -3,
     gives LPtoDP its ties: logical 1 becomes -1.5. */
  SetWindowExtEx(dc, 3, 3, NULL); SetViewportExtEx(dc, 2, 2, NULL); SetWindowOrgEx(dc, 0, 0, NULL); SetViewportOrgEx(dc, 0, 0, NULL);
  table(dc, "three-to-two");
  SetWindowExtEx(dc, 2, 2, NULL); SetViewportExtEx(dc, -3, -3, NULL);
  table(dc, "two-to-minus-three");
  /* MM_LOMETRIC installs its own extents and MM_ANISOTROPIC keeps those it finds, so the table
     does not show 3,5 and 5,3. */
  SetWindowExtEx(dc, 3, 5, NULL); SetViewportExtEx(dc, 5, 3, NULL); SetMapMode(dc, MM_LOMETRIC); SetMapMode(dc, MM_ANISOTROPIC);
  table(dc, "anisotropic after lometric");
  /* Each pass starts from the same 3 to 5 scale, so a mode's result does not depend on the mode
     tried before it. */
  for (i = 0; i < 7; ++i) { SetMapMode(dc, MM_ANISOTROPIC); SetWindowExtEx(dc, 3, 3, NULL); SetViewportExtEx(dc, 5, 5, NULL);
    SetMapMode(dc, modes[i]); SetWindowOrgEx(dc, i == 6 ? 10 : 0, i == 6 ? 20 : 0, NULL); sprintf(name, "mode %d", modes[i]); table(dc, name);
    r = SetWindowExtEx(dc, 5, 5, NULL); GetWindowExtEx(dc, &s); fprintf(out, "  setwindowext r=%d now=%ld,%ld\n", r, s.cx, s.cy);
    r = SetViewportExtEx(dc, 5, 5, NULL); GetViewportExtEx(dc, &s); fprintf(out, "  setviewportext r=%d now=%ld,%ld\n", r, s.cx, s.cy); }
  SetWindowOrgEx(dc, 0, 0, NULL);
  SetMapMode(dc, MM_ISOTROPIC);
  for (i = 0; i < 12; ++i) {
    /* The viewport printed after this call still comes from the previous row's request, as
       adjusted for the new window. The window has to be set first, since the viewport is fitted to
       its proportions: on square pixels, 500,300 for a 1000,1000 window shrinks to about 300,300. */
    SetWindowExtEx(dc, iso[i][0], iso[i][1], NULL); GetViewportExtEx(dc, &s);
    fprintf(out, "isotropic %d window %d,%d: viewport %ld,%ld;", i, iso[i][0], iso[i][1], s.cx, s.cy);
    SetViewportExtEx(dc, iso[i][2], iso[i][3], NULL); GetViewportExtEx(dc, &s);
    fprintf(out, " viewport %d,%d: viewport %ld,%ld\n", iso[i][2], iso[i][3], s.cx, s.cy);
  }
  SetMapMode(dc, MM_ANISOTROPIC); SetWindowExtEx(dc, 2, 2, NULL); SetViewportExtEx(dc, -3, -3, NULL);
  r = SetWindowExtEx(dc, 0, 5, NULL); GetWindowExtEx(dc, &s); fprintf(out, "setwindowext 0,5 r=%d now=%ld,%ld\n", r, s.cx, s.cy);
  r = SetViewportExtEx(dc, 4, 0, NULL); GetViewportExtEx(dc, &s); fprintf(out, "setviewportext 4,0 r=%d now=%ld,%ld\n", r, s.cx, s.cy);
  r = ScaleWindowExtEx(dc, 1, 0, 1, 1, NULL); fprintf(out, "scalewindowext 1/0 r=%d\n", r);
  SetWindowExtEx(dc, 10, 10, NULL); r = ScaleWindowExtEx(dc, 0, 1, 1, 1, NULL); GetWindowExtEx(dc, &s); fprintf(out, "scalewindowext 0/1 r=%d now=%ld,%ld\n", r, s.cx, s.cy);
  /* The exact results are 6.67 and -13.75, which tells truncation from rounding on both signs. */
  SetWindowExtEx(dc, 10, 11, NULL); r = ScaleWindowExtEx(dc, 2, 3, -5, 4, NULL); GetWindowExtEx(dc, &s); fprintf(out, "scalewindowext 10,11 by 2/3,-5/4 r=%d now=%ld,%ld\n", r, s.cx, s.cy);
  SetWindowExtEx(dc, -10, 13, NULL); r = ScaleWindowExtEx(dc, 1, 4, 1, 2, NULL); GetWindowExtEx(dc, &s); fprintf(out, "scalewindowext -10,13 by 1/4,1/2 r=%d now=%ld,%ld\n", r, s.cx, s.cy);
  /* The exact x result is 0.75, which would truncate to an extent of zero. */
  SetWindowExtEx(dc, 3, 3, NULL); r = ScaleWindowExtEx(dc, 1, 4, 1, 1, NULL); GetWindowExtEx(dc, &s); fprintf(out, "scalewindowext 3,3 by 1/4,1/1 r=%d now=%ld,%ld\n", r, s.cx, s.cy);
  SetViewportExtEx(dc, 7, 9, NULL); r = ScaleViewportExtEx(dc, 1, 2, 3, 2, NULL); GetViewportExtEx(dc, &s); fprintf(out, "scaleviewportext 7,9 by 1/2,3/2 r=%d now=%ld,%ld\n", r, s.cx, s.cy);
  /* Three statements, because C leaves the order of evaluating arguments open and the final
     GetMapMode must run after both attempts. The values 0 and 9 lie just outside the defined
     modes, 1 to 8. */
  fprintf(out, "setmapmode 0 r=%d", SetMapMode(dc, 0)); fprintf(out, " 9 r=%d", SetMapMode(dc, 9)); fprintf(out, " mode now %d\n", GetMapMode(dc));
  fclose(out);
  return 0;
}
