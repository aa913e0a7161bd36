# What the sentinels let the hero hear before they strike.

wood 0 0 0.09 190
burst 0 -9 0.04 900
save sentinel-step

wood 0 -3 0.1 480
swell 0.03 0 0.2 sawtooth 170:330 lowpass 900
save sentinel-alert 12

layer 0 -3 synth 0.55 sawtooth 110:420 gain -12 lowpass 1100 tremolo 22 50 fade q 0.4 0.55 0.06
metal 0.48 -6 0.3 1560
save sentinel-wind-up 15

for turn in 0 1 2 3 4 5; do
    whoosh "$(calc "0.17 * $turn")" $((-2 * turn)) 0.2 500 1500
done
save boomerang-whirl 10

struck 0 0 0.12 sine 150/260
wood 0 -8 0.06 240
save frog-hop

layer 0 0 synth 1.1 sawtooth 90:360 gain -12 lowpass 900 tremolo 17 85 fade q 0.1 1.1 0.05
layer 0 -12 synth 1.1 whitenoise gain -12 highpass 4000 fade q 0.3 1.1 0.05
save frog-swell 10
