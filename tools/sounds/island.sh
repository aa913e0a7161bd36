# The island: the hero's fights, and land that rises from the sea.

whoosh 0 0 0.26 500 3600
swell 0 -10 0.2 sine 200/700
save dash 15

struck 0 0 0.16 sine 240/80
burst 0 -4 0.07 900
struck 0.01 -9 0.18 triangle 420:220
save hero-hurt 10

struck 0 -2 0.14 sine 200/90
burst 0 -3 0.1 1800
wood 0 -6 0.14 330
save straw-hit 10

struck 0 0 0.5 sine 110/32
burst 0 -3 0.3 300
burst 0.02 -12 0.2 1500
save slam 30

bell 0 -4 0.4 G5
bell 0.07 -4 0.4 C6
bell 0.14 -4 0.4 E6
bell 0.21 -2 0.7 G6
save upgrade 35

swell 0 -2 1.1 sine 45/80 tremolo 14 60
whoosh 0 -6 1 300 2200
horn 0.55 -7 0.8 G4
horn 0.55 -8 0.8 D5
save land-rise 45

swell 0 -4 0.5 sine 520/780
bell 0.15 -9 0.6 E6
save heal 45
